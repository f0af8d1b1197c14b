#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class RewardSO;

/// One day of the calendar.
struct DailyRewardInfoStruct {
    Ref<RewardSO> Reward;
    int DayIndex = 0;  ///< In the whole calendar, from 0.
};

/// The days that are shown together, and which of them is due.
struct DailyRewardsStack {
    std::vector<DailyRewardInfoStruct> Stack;
    int CurrentRewardIndexInStack = 0;
};

/// The calendar of daily rewards, in the order they are claimed.
class DailyRewardGameDataSO final : public Asset, public IInitable {
public:
    static constexpr int AmountRewardsInStack = 9;

    static void Describe(Fields<DailyRewardGameDataSO>& fields);

    const std::vector<Ref<RewardSO>>& Rewards() const { return _rewards; }

    /// Complains about a calendar that does not fill its last page. It still works.
    void Initialize() override;
    DailyRewardInfoStruct GetRewardForDay(int dayIndex) const;
    /// The page that holds this day.
    DailyRewardsStack GetCurrentRewardsStack(int currentDayIndex) const;

private:
    std::vector<Ref<RewardSO>> _rewards;
};

}  // namespace knockabout
