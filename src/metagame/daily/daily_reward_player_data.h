#pragma once

#include <string_view>

#include "engine/device/date_time.h"

namespace knockabout {

/// How far the player has come in the calendar.
struct DailyRewardPlayerData {
    struct SaveKeys {
        static constexpr std::string_view FilePath = "DailyRewardPlayerData.es3";
        static constexpr std::string_view LastReceiveDateTimeKey = "LAST_RECEIVE_DATE_TIME";
        static constexpr std::string_view NextToReceiveIndexKey = "NEXT_TO_RECEIVE_INDEX";
    };

    /// A new player last claimed yesterday.
    void LoadData();
    void SaveData() const;
    void DeleteData() const;

    int NextToReceiveIndex = 0;
    DateTime LastReceiveDateTime;
};

}  // namespace knockabout
