/*
 * Picks a win's pay from a table ordered by play time: the finished level's time goes into a
 * lookup that takes the highest threshold reached. The lookup is a binary search, so it relies on
 * the order that validation enforces.
 */
#include "metagame/rewards/win/win_reward_settings.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/levels/common_levels_manager.h"
#include "metagame/rewards/currency_reward_so.h"

namespace knockabout {

void GameSettings::Describe(Fields<GameSettings>& fields) {
    fields.Add("winReward", &GameSettings::WinReward).Required();
}

void WinRewardInfo::Describe(Fields<WinRewardInfo>& fields) {
    fields.Add("playTime", &WinRewardInfo::PlayTime).AtLeast(0);  // Whole seconds.
    fields.Add("rewardValue", &WinRewardInfo::RewardValue).AtLeast(0);
    fields.Add("startUiRewardValue", &WinRewardInfo::StartUiRewardValue);  // Where the count-up begins.
    fields.Add("sprite", &WinRewardInfo::Sprite);                          // The mark beside the amount.
}

void WinRewardSettings::Describe(Fields<WinRewardSettings>& fields) {
    fields.Add("infos", &WinRewardSettings::_infos).Required();
}

void WinRewardSettings::Validate() const {
    // Equal play times pass, and the later of the two entries then wins the lookup.
    if (!std::ranges::is_sorted(_infos, {}, &WinRewardInfo::PlayTime)) RefuseField("infos", "must rise by play time");
}

const WinRewardInfo& WinRewardSettings::GetReward(int time) const {
    // Finds the first entry above `time`; the one before it is the match. With play times 10, 30
    // and 60, a time of 30 stops at 60 and gives the 30 entry, while 5 stops at 10, which has
    // nothing before it, and gives the 10 entry.
    const auto beyond = std::ranges::upper_bound(_infos, time, {}, &WinRewardInfo::PlayTime);
    return beyond == _infos.begin() ? _infos.front() : *std::prev(beyond);
}

const WinRewardInfo& WinRewardSettings::Reward() const {
    return GetReward(CommonLevelsManager::Instance().CompleteLevelTime());
}

}  // namespace knockabout
