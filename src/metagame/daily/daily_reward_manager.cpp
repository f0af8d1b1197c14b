/*
 * Hands out the calendar one claim at a time. StartDailyReward shows the page that holds the due
 * day, and RewardClaimed pays that day and moves the index on. Both rely on the index and claim
 * time in the player data, so Initialize has to load them first.
 */
#include "metagame/daily/daily_reward_manager.h"

#include "engine/device/device.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/daily/base_daily_reward_screen.h"
#include "metagame/daily/daily_reward_game_data_so.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void DailyRewardManager::Describe(Fields<DailyRewardManager>& fields) {
    fields.Add("gameData", &DailyRewardManager::_gameData).Required();
}

void DailyRewardManager::Initialize() {
    _gameData->Initialize();
    LoadData();
}

void DailyRewardManager::StartDailyReward(bool checkIsReceivedToday) {
    if ((checkIsReceivedToday && IsReceivedRewardToday()) || IsFinished()) return;
    DailyRewardScreenInfo info;
    info.DailyRewardsStack = _gameData->GetCurrentRewardsStack(_playerData.NextToReceiveIndex);
    ScreensManager::Instance().ShowPopup<BaseDailyRewardScreen>(info);
}

bool DailyRewardManager::IsReceivedRewardToday() const {
    const DateTime now = App().GetDevice().Now();
    const DateTime last = _playerData.LastReceiveDateTime;
    // Compares calendar days, not elapsed hours: a claim at 23:59 allows the next at 00:01.
    // Without the year, the same day one year later would count as today.
    return last.Year() == now.Year() && last.DayOfYear() == now.DayOfYear();
}

void DailyRewardManager::RewardClaimed() {
    if (IsFinished()) return;
    _gameData->GetRewardForDay(_playerData.NextToReceiveIndex).Reward->Collect();
    _playerData.LastReceiveDateTime = App().GetDevice().Now();
    ++_playerData.NextToReceiveIndex;
    SaveData();
}

bool DailyRewardManager::IsFinished() const {
    // With 30 rewards the last valid index is 29; claiming it makes the index 30, which ends the
    // calendar.
    return _playerData.NextToReceiveIndex >= std::ssize(_gameData->Rewards());
}

}  // namespace knockabout
