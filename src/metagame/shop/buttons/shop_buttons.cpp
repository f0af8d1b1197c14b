/*
 * Varies the base tile in two ways. Horizontal tiles put an owned skin on as soon as they are
 * selected; vertical ones allow a preview and show their action button only while selected. The
 * skin tile builds on the horizontal one and hides the strip for owned skins.
 */
#include "metagame/shop/buttons/shop_buttons.h"

#include "engine/ui/controls/button.h"
#include "framework/core/states/game_container.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/texts_settings.h"
#include "metagame/shop/buttons/shop_button_info_panel.h"
#include "metagame/skins/skin_reward_so.h"
#include "metagame/skins/skins_manager.h"

namespace knockabout {

bool HorizontalShopButton::CanSelect() const {
    return Skin().CurrentSkinState() != SkinState::Locked;
}

void HorizontalShopButton::SelectButton(bool isManualSelect) {
    ShopButtonBase::SelectButton(isManualSelect);
    // Checked again because SelectButton can be called without a tap: a locked tile then looks
    // selected, but its skin is not used.
    if (CanSelect()) Skin().Use();
}

void VerticalShopButton::SwitchSelectionState(bool isSelected) {
    ShopButtonBase::SwitchSelectionState(isSelected);
    ActionButton().Owner().SetActive(isSelected);
}

void VerticalShopButton::SelectButton(bool isManualSelect) {
    // Done before the base call, so the event and the redraw come after the manager has the
    // selection.
    SkinsManager::Instance().SelectSkin(Skin().GetSkinType(), Skin().Payload());
    ShopButtonBase::SelectButton(isManualSelect);
}

void VerticalShopButton::UpdateButtonUnlocked(bool) {
    const TextsSettings& texts = GameContainer::Instance().GetTextsSettings();
    // A selected tile offers the action "use"; an unselected one only states that the skin is
    // unlocked.
    InfoPanel().SetTextPanel(IsActive() ? TextPanelTypes::Action : TextPanelTypes::Info,
                             Localized(IsActive() ? texts.Use : texts.Unlocked));
}

void VerticalShopButton::UpdateButtonUsed(bool) {
    const TextsSettings& texts = GameContainer::Instance().GetTextsSettings();
    InfoPanel().SetTextPanel(IsActive() ? TextPanelTypes::Action : TextPanelTypes::Info,
                             Localized(IsActive() ? texts.Play : texts.Used));
}

void SkinShopButton::UpdateButtonUnlocked(bool) {
    // Passing true keeps the base from showing the name, which would turn the strip on again.
    HorizontalShopButton::UpdateButtonUnlocked(true);
    ButtomRoot().SetActive(false);
}

void SkinShopButton::UpdateButtonUsed(bool) {
    HorizontalShopButton::UpdateButtonUsed(true);
    ButtomRoot().SetActive(false);
}

}  // namespace knockabout
