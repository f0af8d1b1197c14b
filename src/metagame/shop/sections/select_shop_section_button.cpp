/*
 * Passes clicks on a tab's button on as OnSectionButtonClicked between Show and Hide, and marks
 * the tab as selected when its section calls SwitchActivity.
 */
#include "metagame/shop/sections/select_shop_section_button.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/switchable/switchable_ui_elements.h"

namespace knockabout {

void SelectShopSectionButton::Describe(Fields<SelectShopSectionButton>& fields) {
    fields.Add("selectSectionButton", &SelectShopSectionButton::_selectSectionButton).Required();
    fields.Add("switchable", &SelectShopSectionButton::_switchable).Required();
}

void SelectShopSectionButton::FillDefaults() {
    if (!_selectSectionButton) _selectSectionButton = GetComponent<Button>();
}

void SelectShopSectionButton::Show() {
    _selectSectionButton->OnClick.Add(this, [this] { OnSectionButtonClicked.Raise(); });
}

void SelectShopSectionButton::Hide() {
    _selectSectionButton->OnClick.RemoveAll(this);
}

void SelectShopSectionButton::SwitchActivity(bool isActive) {
    // Switching off moves nothing back: the order changes again when the next tab is selected and
    // goes to the end in its turn. The switchable below changes at once, without waiting for the
    // frame to end.
    if (isActive) DelayManager::Instance().ExecuteInEndOnFrame(this, [this] { Owner().SetAsLastSibling(); });
    _switchable->SwitchActivity(isActive);
}

}  // namespace knockabout
