#pragma once

#include <string>
#include <string_view>

#include "engine/device/date_time.h"

namespace knockabout {

/// The saved upgrades, and the moment since which the income has been growing.
struct IdlePlayerData {
    struct SaveKeys {
        static constexpr std::string_view FilePath = "IdleData.es3";
        static constexpr char IdleLevelKeyPrefix[] = "idle_level_";
        static constexpr std::string_view LastReceiveIncomeTimeKey = "last_receive_income_time";
    };

    // These two are about the time only: levels are read from the file and written to it as they are used.
    void LoadData();
    void SaveData() const;
    void DeleteData() const;

    /// The upgrades bought, never below 0.
    int GetIdleLevel(const std::string& type) const;
    void IncreaseLevel(const std::string& type) const;

    DateTime LastReceivePassiveIncomeTime;
};

}  // namespace knockabout
