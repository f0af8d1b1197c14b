#include "metagame/shop/sections/unlock_random_element_button.h"

#include <algorithm>
#include <limits>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/storage/save_store.h"
#include "engine/text/text_format.h"
#include "engine/ui/text.h"
#include "framework/core/states/game_container.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/switchable/switchable_ui_elements.h"
#include "framework/ui/texts_settings.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/shop/spend/spend_settings.h"

namespace knockabout {

void UnlockRandomElementButton::Describe(Fields<UnlockRandomElementButton>& fields) {
    using Self = UnlockRandomElementButton;
    fields.Inherit<ButtonBase>();
    fields.Add("section", &Self::_section).Required();
    fields.Add("unlockRandomText", &Self::_unlockRandomText).Required();
    fields.Add("switchable", &Self::_switchable).Required();  // On while something is locked and it can be paid.
    fields.Add("spendSettings", &Self::_spendSettings).Required();
}

int UnlockRandomElementButton::OpenedByButtonCount() const {
    return std::clamp(App().Saves().Load(SaveKey(), 0), 0, std::numeric_limits<int>::max() - 1);
}

void UnlockRandomElementButton::Show() {
    ButtonBase::Show();
    Refresh();
    _spendSettings->Initialize();
    _section->OnItemFinishUnlock.Add(this, &UnlockRandomElementButton::Refresh);
    _spendSettings->OnRefresh.Add(this, &UnlockRandomElementButton::Refresh);
}

void UnlockRandomElementButton::Hide() {
    ButtonBase::Hide();
    _spendSettings->Dispose();
    _section->OnItemFinishUnlock.RemoveAll(this);
    _spendSettings->OnRefresh.RemoveAll(this);
}

void UnlockRandomElementButton::Click() {
    // Nothing is paid for a search that would not start.
    if (!_section->CanUnlockRandom()) return;
    // Another section's button may share the settings, and have left its own price in them.
    Refresh();
    _spendSettings->TrySpend([self = Ref(this)](bool isPaid) {
        if (isPaid && self) self->OnPaid();
    });
}

std::string UnlockRandomElementButton::SaveKey() const {
    return _section->SectionKey() + "_opened_by_button_count";
}

void UnlockRandomElementButton::OnPaid() {
    // A video ends later, when the section may have gone; what it paid for is then not counted.
    if (!_section->CanUnlockRandom()) return Refresh();
    App().Saves().Save(SaveKey(), OpenedByButtonCount() + 1);
    _section->UnlockRandom(_spendSettings->UnlockType());
    Refresh();
}

void UnlockRandomElementButton::Refresh() {
    const TextsSettings& texts = GameContainer::Instance().GetTextsSettings();
    _spendSettings->SetSpendOffsetMultiplier(OpenedByButtonCount());
    _unlockRandomText->SetText(FormatText(Localized(texts.UnlockRandomFormat), _spendSettings->Text()));
    _switchable->SwitchActivity(_spendSettings->CanSpend() && _section->LockedButtonsCount() > 0);
}

}  // namespace knockabout
