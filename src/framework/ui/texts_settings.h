#pragma once

#include <string>

#include "engine/content/asset.h"

namespace knockabout {

/// The texts that code puts together, as localization keys. In a text, "{0}" stands for a number.
class TextsSettings final : public Asset {
public:
    static void Describe(Fields<TextsSettings>& fields);

    std::string PlayerDefaultName = "name.default";
    std::string LevelFormat = "level.format";
    std::string BonusLevel = "level.bonus";
    std::string BonusLevelFormat = "level.bonus_format";
    std::string DayFormat = "reward.day";
    std::string CurrencyReward = "reward.coins";
    std::string CurrencyAdditionalReward = "reward.more";
    std::string ChestText = "chests.chest";
    std::string UnlockRandomFormat = "shop.random";
    std::string GetMoneyForAd = "shop.money";
    std::string ChestRoomInfo = "shop.chest_room";
    std::string Unlocked = "shop.unlocked";
    std::string Use = "shop.use";
    std::string Used = "shop.used";
    std::string Play = "shop.play";
};

}  // namespace knockabout
