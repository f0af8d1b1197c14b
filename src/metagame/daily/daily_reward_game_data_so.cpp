/*
 * Holds the calendar's rewards as one flat list and cuts it into pages. Initialize only reports a
 * list of the wrong length, so the paging has to cope with a short last page.
 */
#include "metagame/daily/daily_reward_game_data_so.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/fields/fields.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void DailyRewardGameDataSO::Describe(Fields<DailyRewardGameDataSO>& fields) {
    fields.Add("rewards", &DailyRewardGameDataSO::_rewards).Required();  // Nine for each page.
}

void DailyRewardGameDataSO::Initialize() {
    if (std::ssize(_rewards) < AmountRewardsInStack) {
        Log::Error("amount of rewards is less than {}", AmountRewardsInStack);
    }
    if (std::ssize(_rewards) % AmountRewardsInStack != 0) {
        Log::Error("amount of rewards must be a multiple of {}", AmountRewardsInStack);
    }
}

DailyRewardInfoStruct DailyRewardGameDataSO::GetRewardForDay(int dayIndex) const {
    // A day outside the list throws std::out_of_range.
    return {_rewards.at(dayIndex), dayIndex};
}

DailyRewardsStack DailyRewardGameDataSO::GetCurrentRewardsStack(int currentDayIndex) const {
    DailyRewardsStack page;
    // Day 11 with nine to a page is index 2 on the page that starts at day 9.
    page.CurrentRewardIndexInStack = currentDayIndex % AmountRewardsInStack;
    const int start = currentDayIndex - page.CurrentRewardIndexInStack;
    // With 12 rewards the page from day 9 holds 3. A start beyond the list gives a negative count
    // and so an empty page.
    const int count = std::min(AmountRewardsInStack, static_cast<int>(_rewards.size()) - start);
    for (int i = 0; i < count; ++i) page.Stack.push_back(GetRewardForDay(start + i));
    return page;
}

}  // namespace knockabout
