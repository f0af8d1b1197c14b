/*
 * Offers two rewards on two buttons and pays whichever is claimed. `Show` keeps the rewards and
 * gives each button a callback and a caption. A tap on the default button pays at once, while the
 * special one starts a video and pays from its result callback. Both ways release buttons first,
 * then pass through `ConfirmReward`, and raise their own event last.
 */
#include "metagame/rewards/choose/choose_reward_panel.h"

#include "engine/fields/fields.h"
#include "engine/text/text_format.h"
#include "framework/localization/localization_manager.h"
#include "metagame/rewards/choose/claim_reward_button.h"
#include "metagame/rewards/elements/reward_ui_element_base.h"
#include "metagame/rewards/reward_so.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {

void ChooseRewardPanelBase::Describe(Fields<ChooseRewardPanelBase>& fields) {
    fields.Add("specialClaim", &ChooseRewardPanelBase::_specialClaim).Required();
    fields.Add("defaultClaim", &ChooseRewardPanelBase::_defaultClaim);
    fields.Add("specialText", &ChooseRewardPanelBase::_specialText);
    fields.Add("defaultText", &ChooseRewardPanelBase::_defaultText);
    // Whether "{0}" in that text stands for the reward.
    fields.Add("isFormatSpecial", &ChooseRewardPanelBase::_isFormatSpecial);
    fields.Add("isFormatDefault", &ChooseRewardPanelBase::_isFormatDefault);
}

void ChooseRewardPanelBase::Show(RewardSO& specialReward, RewardSO* defaultReward) {
    _specialReward = &specialReward;
    _defaultReward = defaultReward;
    // The button keeps the callbacks of earlier calls, so release it with
    // `UnSubscribeFromButtons(true)` before showing the panel again, or one tap runs them all.
    _specialClaim->Show([this] { SpecialRewardClicked(); }, GetSpecialText(specialReward.ToString()));
    if (!_defaultClaim) return;
    _defaultClaim->Show([this] { DefaultRewardClicked(); },
                        GetDefaultText(defaultReward ? defaultReward->ToString() : ""));
}

void ChooseRewardPanelBase::ConfirmReward(bool isSpecial) {
    // Without a default reward nothing is paid, yet the claim is still announced, so listeners can
    // close the offer.
    if (RewardSO* reward = isSpecial ? _specialReward : _defaultReward) reward->Collect();
    OnRewardClaimed.Raise(isSpecial);
}

void ChooseRewardPanelBase::UnSubscribeFromButtons(bool unsubscribeDefault) {
    _specialClaim->Hide();
    if (unsubscribeDefault && _defaultClaim) _defaultClaim->Hide();
}

void ChooseRewardPanelBase::SimulateSpecialClick() {
    // The click comes before the release, which drops the very callbacks it has to run. A video
    // that it started can still pay afterwards, as its result does not come through the button.
    _specialClaim->SimulateClick();
    UnSubscribeFromButtons(true);
}

void ChooseRewardPanelBase::SimulateDefaultClick() {
    if (_defaultClaim) _defaultClaim->SimulateClick();
    UnSubscribeFromButtons(true);
}

std::string ChooseRewardPanelBase::GetSpecialText(const std::string& value) const {
    return _isFormatSpecial ? FormatText(Localized(_specialText), value) : Localized(_specialText);
}

std::string ChooseRewardPanelBase::GetDefaultText(const std::string& value) const {
    return _isFormatDefault ? FormatText(Localized(_defaultText), value) : Localized(_defaultText);
}

void ChooseRewardPanelBase::SpecialRewardClicked() {
    // The panel can be destroyed while the video plays, so the callback holds a `Ref` and tests it
    // before use.
    AdvertisementManager::Instance().ShowVideo(
        [panel = Ref(this)](bool isSuccess) {
            // A failed video leaves the buttons as they were, so the player can tap again.
            if (!isSuccess || !panel) return;
            panel->UnSubscribeFromButtons(false);
            panel->ConfirmReward(true);
            panel->OnSpecialClaimed.Raise();
        },
        "choose_reward");
}

void ChooseRewardPanelBase::DefaultRewardClicked() {
    // Released before the events are raised: if a listener calls `Show` again, a later release
    // would drop the callbacks it has just added.
    UnSubscribeFromButtons(true);
    ConfirmReward(false);
    OnDefaultClaimed.Raise();
}

void ChooseRewardCurrencyPanel::Describe(Fields<ChooseRewardCurrencyPanel>& fields) {
    fields.Inherit<ChooseRewardPanelBase>();
    fields.Add("rewardElement", &ChooseRewardCurrencyPanel::_rewardElement);
}

void ChooseRewardCurrencyPanel::Show(RewardSO& specialReward, RewardSO* defaultReward) {
    ChooseRewardPanelBase::Show(specialReward, defaultReward);
    // Without a default reward the picture is left as it was.
    if (_rewardElement && defaultReward) _rewardElement->Initialize(*defaultReward);
}

}  // namespace knockabout
