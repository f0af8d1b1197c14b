/*
 * Runs a shop tile from taps to payment and redraw. Initialize binds the skin and must come first,
 * since nearly every other method reads it; Show and Hide attach and detach the two buttons. The
 * select button changes the look, while the action button plays, raises the unlock event or starts
 * a payment, depending on the skin's state. Drawing passes through SwitchSelectionState to
 * UpdateButton, which picks a state-specific method that subclasses may override.
 */
#include "metagame/shop/buttons/shop_button_base.h"

#include "engine/fields/fields.h"
#include "engine/text/text_format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/states/game_container.h"
#include "framework/haptics/taptic_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/switchable/switchable_ui_elements.h"
#include "framework/ui/texts_settings.h"
#include "metagame/shop/buttons/shop_button_info_panel.h"
#include "metagame/shop/spend/payment.h"
#include "metagame/skins/skin_reward_so.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/analytics_keys.h"

namespace knockabout {

void ShopButtonBase::Describe(Fields<ShopButtonBase>& fields) {
    using Self = ShopButtonBase;
    fields.Add("rootTransform", &Self::_rootTransform).Required();
    fields.Add("skinImage", &Self::_skinImage).Required();
    fields.Add("switchableUiBackground", &Self::_switchableUiBackground).Required();  // On while selected.
    fields.Add("selectButton", &Self::_selectButton).Required();
    fields.Add("actionButton", &Self::_actionButton).Required();
    fields.Add("infoPanel", &Self::_infoPanel).Required();
    fields.Add("buttomRoot", &Self::_buttomRoot).Required();  // Holds the panel.
    // The group's alpha goes from 0 to the value in real seconds, so a flash needs a curve that returns to 0.
    fields.Add("findAnimationInfo", &Self::_findAnimationInfo);
    fields.Add("findCanvasGroup", &Self::_findCanvasGroup).Required();
    fields.Add("skinImageActivitySwitcher", &Self::_skinImageActivitySwitcher).Required();  // Off while locked.
    fields.Add("selectionOffset", &Self::_selectionOffset);  // Where the root stands while selected.
    fields.Add("selectionSwither", &Self::_selectionSwither);
    fields.Add("selectImpact", &Self::_selectImpact);
    fields.Add("selectSound", &Self::_selectSound);
    fields.Add("openImpact", &Self::_openImpact);
    fields.Add("openSound", &Self::_openSound);
}

void ShopButtonBase::Initialize(SkinRewardSO& skin) {
    // Set before anything else, because the SwitchSelectionState call at the end redraws the tile
    // from the skin.
    _skin = &skin;
    // Tiles are copies of one template; only the name tells them apart in the scene.
    Owner().SetName(skin.Id());
    _actionButton->Owner().SetName(skin.Id());
    // A skin without an inactive sprite uses its normal one for both looks.
    _skinImageActivitySwitcher->SetupCustomSprites(skin.GetSprite(),
                                                   skin.InactiveSprite() ? skin.InactiveSprite() : skin.GetSprite());
    _findCanvasGroup->SetAlpha(0);
    SwitchSelectionState(false);
}

void ShopButtonBase::Show() {
    _selectButton->OnClick.Add(this, &ShopButtonBase::OnSelectButtonClicked);
    _actionButton->OnClick.Add(this, &ShopButtonBase::MakeActionWithButton);
}

void ShopButtonBase::Hide() {
    _selectButton->OnClick.RemoveAll(this);
    _actionButton->OnClick.RemoveAll(this);
}

void ShopButtonBase::RefreshButton() {
    // This is the sole place that updates the cached state. Drawing and actions ask the skin
    // afresh, so after a purchase CurrentState() can still say Locked until the next refresh.
    _currentState = _skin->CurrentSkinState();
    SwitchSelectionState(_currentState == SkinState::Used);
}

void ShopButtonBase::PlayFindAnimation() {
    // A flash still running would go on writing the same alpha, so it is stopped before the new
    // one starts from 0.
    _findFade.Kill();
    _findCanvasGroup->SetAlpha(0);
    _findFade = StartTween(this, 0.0f, _findAnimationInfo.Value, _findAnimationInfo.Duration,
                           [this](float alpha) { _findCanvasGroup->SetAlpha(alpha); });
    _findFade.SetEase(_findAnimationInfo.Curve).SetRealTime();
}

void ShopButtonBase::SwitchSelectionState(bool isSelected) {
    // Set before the redraw, since subclasses choose their text by IsActive().
    _isActive = isSelected;
    UpdateButton();
    _selectionSwither.SwitchActivity(isSelected);
    // The offset is an absolute place, not a step: selecting twice leaves the root at the same
    // spot, and deselecting puts it back at zero.
    const Vector3 place = isSelected ? _selectionOffset : Vector3(0);
    _rootTransform->SetLocalPosition(place);
    if (auto* rect = _rootTransform->GetComponent<RectTransform>()) rect->SetAnchoredPosition(place);
    _switchableUiBackground->SwitchActivity(isSelected);
}

void ShopButtonBase::SelectButton(bool isManualSelect) {
    if (isManualSelect) {
        TapticManager::Instance().Impact(_selectImpact);
        SoundManager::Instance().PlaySfx(_selectSound);
    }
    // The selected look is applied after the event, so a listener that deselects tiles, this one
    // included, still leaves this one selected.
    OnButtonSelected.Raise(*this);
    SwitchSelectionState(true);
}

void ShopButtonBase::UpdateButton() {
    const SkinState state = _skin->CurrentSkinState();
    _skinImage->SetSprite(_skin->GetSprite());
    // Turned on before the branches because some of them turn it off; a tile hidden in one state
    // would otherwise stay hidden in the next.
    _buttomRoot->SetActive(true);
    _skinImageActivitySwitcher->SwitchActivity(state != SkinState::Locked);
    switch (state) {
        case SkinState::Locked: return UpdateButtonLocked();
        case SkinState::Unlocked: return UpdateButtonUnlocked(false);
        case SkinState::Used: return UpdateButtonUsed(false);
    }
}

// A worn skin asks to play and an owned one raises the unlock event so that it can be put on. A
// locked one goes further only when it is got by main currency or by ads; for other ways the tap
// ends here without effect.
void ShopButtonBase::MakeActionWithButton() {
    const SkinState state = _skin->CurrentSkinState();
    if (state == SkinState::Used) return OnPlayButtonClicked.Raise();
    if (state == SkinState::Unlocked) return RaiseUnlock();

    const SkinProgressInfo way = _skin->GetInfo();
    if (way.Type == SkinGetType::MainCurrency) BuyForCoins(way.Value);
    if (way.Type == SkinGetType::Ads) WatchVideo();
}

void ShopButtonBase::UpdateButtonLocked() {
    const TextsSettings& texts = GameContainer::Instance().GetTextsSettings();
    const auto [way, amount] = _skin->GetInfo();
    ShopButtonInfoPanelBase& panel = *_infoPanel;
    _buttomRoot->SetActive(true);
    switch (way) {
        case SkinGetType::MainCurrency:
            return panel.SetTextPanel(TextPanelTypes::PriceMainCurrency, std::to_string(amount));
        case SkinGetType::PremiumCurrency:
            return panel.SetTextPanel(TextPanelTypes::PricePremiumCurrency, std::to_string(amount));
        case SkinGetType::ChestRoom: return panel.SetTextPanel(TextPanelTypes::Info, Localized(texts.ChestRoomInfo));
        case SkinGetType::Days:
            return panel.SetTextPanel(TextPanelTypes::Info, FormatText(Localized(texts.DayFormat), amount));
        case SkinGetType::Level:
            return panel.SetTextPanel(TextPanelTypes::Info, FormatText(Localized(texts.LevelFormat), amount));
        case SkinGetType::Ads:
            // Progress over the target: a value of 1 with an amount of 3 reads "1/3".
            return panel.SetTextPanel(TextPanelTypes::PriceAds,
                                      FormatText("{0}/{1}", _skin->GetSkinProgressInfo(way).Value, amount));
        case SkinGetType::PercentProgress:
        case SkinGetType::None:
            // The text is set even though the strip is then hidden, so no price from an earlier
            // state remains in it.
            panel.SetTextPanel(TextPanelTypes::Info, _skin->Text());
            return _buttomRoot->SetActive(false);
    }
}

void ShopButtonBase::UpdateButtonUnlocked(bool isOverride) {
    if (!isOverride) ShowSkinName();
}

void ShopButtonBase::UpdateButtonUsed(bool isOverride) {
    if (!isOverride) ShowSkinName();
}

void ShopButtonBase::OnSelectButtonClicked() {
    // The check covers taps only; code that calls SelectButton directly bypasses it.
    if (CanSelect()) SelectButton(true);
}

void ShopButtonBase::ShowSkinName() {
    _buttomRoot->SetActive(true);
    _infoPanel->SetTextPanel(TextPanelTypes::Info, _skin->Text());
}

void ShopButtonBase::BuyForCoins(int price) {
    // Nothing changes if the payment fails. After it succeeds, the skin is collected before the
    // event is raised, so listeners see the skin as it stands after the purchase.
    if (!Payment::TryPayCoins(price)) return;
    _skin->Collect({price, SkinGetType::MainCurrency, AnalyticsKeys::Skins::UnlockSkinTypes::SpecificCurrency}, true);
    RaiseUnlock();
}

void ShopButtonBase::WatchVideo() {
    // The result arrives through a callback, by which time the tile may be gone, so the callback
    // holds a Ref and tests it instead of using a bare this. An unfinished video changes nothing.
    AdvertisementManager::Instance().ShowVideo(
        [self = Ref(this)](bool isWatched) {
            if (isWatched && self) self->OnVideoWatched();
        },
        "ad_skin_" + _skin->GetSkinType() + "_increase_progress");
}

void ShopButtonBase::OnVideoWatched() {
    // Each watched video collects 1. For a skin that takes 3, the first two only redraw the
    // counter and the third raises the unlock event.
    _skin->Collect({1, SkinGetType::Ads, AnalyticsKeys::Skins::UnlockSkinTypes::SpecificAds}, true);
    if (_skin->CurrentSkinState() == SkinState::Unlocked) {
        RaiseUnlock();
    } else {
        UpdateButton();
    }
}

}  // namespace knockabout
