#include "metagame/daily/daily_reward_player_data.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/storage/save_store.h"

namespace knockabout {

void DailyRewardPlayerData::LoadData() {
    const SaveFile& file = App().Saves().File(SaveKeys::FilePath);
    LastReceiveDateTime = file.Load(SaveKeys::LastReceiveDateTimeKey, App().GetDevice().Now() - TimeSpan::FromDays(1));
    NextToReceiveIndex = std::max(0, file.Load(SaveKeys::NextToReceiveIndexKey, 0));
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
