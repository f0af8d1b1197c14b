#pragma once

#include <string>

#include "engine/content/asset.h"

namespace knockabout {

/// The texts that code puts together. "{0}" stands for a number.
class TextsSettings final : public Asset {
public:
    static void Describe(Fields<TextsSettings>& fields);

    std::string PlayerDefaultName = "Player";
    std::string LevelFormat = "Level {0}";
    std::string BonusLevel = "Bonus Level";
    std::string BonusLevelFormat = "Bonus Level {0}";
    std::string DayFormat = "Day {0}";
    std::string CurrencyReward = "Reward {0}";
    std::string CurrencyAdditionalReward = "+{0}";
    std::string ChestText = "Chest";
    std::string UnlockRandomFormat = "Unlock random for {0}";
    std::string GetMoneyForAd = "Get money\n{0}";
    std::string ChestRoomInfo = "Get in chest room";
    std::string Unlocked = "Unlocked";
    std::string Use = "Use";
    std::string Used = "Used";
    std::string Play = "Play";
};

}  // namespace knockabout
