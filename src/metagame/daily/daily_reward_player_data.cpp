/*
 * Keeps the calendar progress as two keys in one save file; DeleteData removes that file but
 * leaves the values in memory as they are.
 */
#include "metagame/daily/daily_reward_player_data.h"

#include <limits>

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/storage/save_store.h"
#include "framework/core/singletons/saved_value.h"

namespace knockabout {

void DailyRewardPlayerData::LoadData() {
    // The fallback lies one day back, so a player without a save does not count as having claimed
    // today and can claim at once.
    LastReceiveDateTime = LoadSaved(SaveKeys::FilePath, SaveKeys::LastReceiveDateTimeKey,
                                    App().GetDevice().Now() - TimeSpan::FromDays(1));
    NextToReceiveIndex =
        LoadSaved(SaveKeys::FilePath, SaveKeys::NextToReceiveIndexKey, 0, 0, std::numeric_limits<int>::max());
}

void DailyRewardPlayerData::SaveData() const {
    SaveFile& file = App().Saves().File(SaveKeys::FilePath);
    file.Save(SaveKeys::LastReceiveDateTimeKey, LastReceiveDateTime);
    file.Save(SaveKeys::NextToReceiveIndexKey, NextToReceiveIndex);
}

void DailyRewardPlayerData::DeleteData() const {
    App().Saves().DeleteFile(SaveKeys::FilePath);
}

}  // namespace knockabout
