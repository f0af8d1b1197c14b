/*
 * Binds the names used in the settings data to the string members that hold localization keys.
 */
#include "framework/ui/texts_settings.h"

#include "engine/fields/fields.h"

namespace knockabout {

// The quoted names are the link to the data, so a member can be renamed freely but a quoted name
// only together with the data. None is marked required, and each member starts with a key of its
// own.
void TextsSettings::Describe(Fields<TextsSettings>& fields) {
    fields.Add("playerDefaultName", &TextsSettings::PlayerDefaultName);
    fields.Add("levelFormat", &TextsSettings::LevelFormat);
    // This and the next are separate keys, "level.bonus" and "level.bonus_format".
    fields.Add("bonusLevel", &TextsSettings::BonusLevel);
    fields.Add("bonusLevelFormat", &TextsSettings::BonusLevelFormat);
    fields.Add("dayFormat", &TextsSettings::DayFormat);
    fields.Add("currencyReward", &TextsSettings::CurrencyReward);
    fields.Add("currencyAdditionalReward", &TextsSettings::CurrencyAdditionalReward);
    fields.Add("chestText", &TextsSettings::ChestText);
    fields.Add("unlockRandomFormat", &TextsSettings::UnlockRandomFormat);
    fields.Add("getMoneyForAd", &TextsSettings::GetMoneyForAd);
    fields.Add("chestRoomInfo", &TextsSettings::ChestRoomInfo);
    fields.Add("unlocked", &TextsSettings::Unlocked);
    fields.Add("use", &TextsSettings::Use);
    fields.Add("used", &TextsSettings::Used);
    fields.Add("play", &TextsSettings::Play);
}

}  // namespace knockabout
