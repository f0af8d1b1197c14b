/*
 * Splits a win's payment in two: the coins are credited first with the balance display held back,
 * and the reward element's appearance later refreshes that display and starts the count-up. One
 * flag, set on show and cleared by the element's appearance or by the hide, whichever comes first,
 * keeps the refresh to once per show.
 */
#include "metagame/rewards/win/win_screen_reward_controller.h"

#include <utility>

#include "engine/fields/fields.h"
#include "engine/text/text_format.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/elements/screen_control_element_base.h"
#include "gameplay/flow/game_manager.h"
#include "metagame/rewards/currency_reward_so.h"

namespace knockabout {

void WinScreenRewardController::Describe(Fields<WinScreenRewardController>& fields) {
    using Self = WinScreenRewardController;
    fields.Add("rewardText", &Self::_rewardText).Required();
    fields.Add("rewardTextFormat", &Self::_rewardTextFormat);
    fields.Add("durationOfAccrualReward", &Self::_durationOfAccrualReward).AtLeast(0);  // Real seconds.
    fields.Add("markImage", &Self::_markImage).Required();
    // Give it a delay: if it shows before the coins are paid, the overlay keeps the old balance.
    fields.Add("rewardControlElement", &Self::_rewardControlElement).Required();
}

void WinScreenRewardController::Show() {
    _shouldUseAnimation = true;
    _rewardControlElement->OnShown.Add(this, &WinScreenRewardController::RewardControlElementOnOnShown);
    _currencyReward = GameManager::Instance().GetGameSettings().WinReward;
    // Copied by value, so the count-up keeps its figures until the next show.
    _rewardInfo = GameManager::Instance().GetWinRewardSettings().Reward();
    _markImage->SetSprite(_rewardInfo.Sprite);
}

void WinScreenRewardController::Hide() {
    _rewardControlElement->OnShown.RemoveAll(this);
    // Left before the count-up: the counters must not go on without the coins.
    if (std::exchange(_shouldUseAnimation, false) && _currencyReward) _currencyReward->Handler().RefreshBalance();
}

void WinScreenRewardController::ClaimReward() {
    MainCurrencyRewardSO& reward = *GameManager::Instance().GetGameSettings().WinReward;
    // The reward asset is shared between wins, so its amount has to be written before the handler
    // collects it.
    reward.SetAmount(GameManager::Instance().GetWinRewardSettings().Reward().RewardValue);
    reward.Handler().CollectWithoutUpdateBalance(reward);
}

void WinScreenRewardController::SetCurrencyText(int amount) {
    _rewardText->SetText(FormatText(_rewardTextFormat, std::to_string(amount)));
}

void WinScreenRewardController::RewardControlElementOnOnShown(ScreenControlElementBase& /*element*/) {
    // If the element appears again within the same show, the full amount is put up at once, with
    // no second count-up.
    if (!std::exchange(_shouldUseAnimation, false)) return SetCurrencyText(_rewardInfo.RewardValue);
    _currencyReward->Handler().RefreshBalance();
    // Set ahead of the tween so that the text does not keep an older amount until the first step.
    // With a start of 10 and a reward of 50, it reads 10 and then climbs to 50.
    SetCurrencyText(_rewardInfo.StartUiRewardValue);
    StartTween(this, _rewardInfo.StartUiRewardValue, _rewardInfo.RewardValue, _durationOfAccrualReward,
               [this](int amount) { SetCurrencyText(amount); })
        .SetRealTime();
}

}  // namespace knockabout
