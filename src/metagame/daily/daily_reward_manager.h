#pragma once

#include "framework/core/singletons/scene_singleton.h"
#include "metagame/daily/daily_reward_player_data.h"

namespace knockabout {

class DailyRewardGameDataSO;

/// Offers the calendar's rewards one a day. A missed day costs nothing: only a claim moves the calendar on.
class DailyRewardManager : public SceneSingleton<DailyRewardManager>, public IDataSaver {
public:
    static void Describe(Fields<DailyRewardManager>& fields);

    void Initialize() override;

    /// Shows the calendar, unless it is finished or, when asked to check, today's reward has been claimed.
    void StartDailyReward(bool checkIsReceivedToday);
    bool IsReceivedRewardToday() const;
    /// Pays the reward that is due.
    virtual void RewardClaimed();
    void SaveData() override { _playerData.SaveData(); }
    void LoadData() override { _playerData.LoadData(); }

private:
    bool IsFinished() const;

    Ref<DailyRewardGameDataSO> _gameData;
    DailyRewardPlayerData _playerData;
};

}  // namespace knockabout
