/*
 * Builds one calendar page from the info it is given, and passes a claim on to the
 * DailyRewardManager. Initialize replaces the cells of the previous page, while the claim button
 * is listened to only from Show to Hide.
 */
#include "metagame/daily/base_daily_reward_screen.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "metagame/daily/daily_reward_manager.h"
#include "metagame/daily/daily_reward_screen_element.h"

namespace knockabout {

void BaseDailyRewardScreen::Describe(Fields<BaseDailyRewardScreen>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("rewardElementTemplate", &BaseDailyRewardScreen::_rewardElementTemplate).Required();
    fields.Add("rewardElementsRoot", &BaseDailyRewardScreen::_rewardElementsRoot).Required();
    fields.Add("claimButton", &BaseDailyRewardScreen::_claimButton).Required();
}

void BaseDailyRewardScreen::Initialize(const ScreenBaseShowInfo& data) {
    PopupBase::Initialize(data);
    const auto* info = data.As<DailyRewardScreenInfo>();
    // With any other kind of info the cells already built stay as they are.
    if (!info) return;

    for (const auto& day : std::exchange(_days, {})) {
        day->Owner().SetActive(false);  // Or it would keep its cell until the end of the frame.
        Destroy(&day->Owner());
    }
    const auto& [days, current] = info->DailyRewardsStack;
    for (int i = 0; i < std::ssize(days); ++i) {
        DailyRewardScreenElement& day = Instantiate(*_rewardElementTemplate, _rewardElementsRoot.Get());
        // With a current index of 2, cells 0 and 1 are received, cell 2 is the one to claim, and
        // those from 3 on are still to come.
        day.Initialize(days[i], i < current    ? DailyRewardStates::Received
                                : i == current ? DailyRewardStates::CurrentReceive
                                               : DailyRewardStates::NotReceived);
        _days.emplace_back(&day);
    }
}

void BaseDailyRewardScreen::Show() {
    PopupBase::Show();
    _claimButton->OnClick.Add(this, &BaseDailyRewardScreen::Claim);
}

void BaseDailyRewardScreen::Hide(const ScreenBaseHideInfo& /*data*/) {
    PopupBase::Hide({.ShouldHideWithAnimation = true});
    // Matches the Add in Show. Without it, a screen shown twice would pass on one click as two
    // claims.
    _claimButton->OnClick.Remove(this, &BaseDailyRewardScreen::Claim);
}

void BaseDailyRewardScreen::Claim() {
    DailyRewardManager::Instance().RewardClaimed();
    ClosePopup();
}

}  // namespace knockabout
