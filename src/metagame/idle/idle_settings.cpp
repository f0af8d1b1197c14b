/*
 * Describes the upgrade cards' settings by field name, checks the set as a whole and answers
 * lookups by card type. `GetIdleLevelInfo` finds the type's config through `GetIdleConfig`, then
 * works out effect and price, each growing in a straight line from a start value by a fixed step.
 * No level is stored here: the caller passes it in, counted from 1 for the first upgrade.
 */
#include "metagame/idle/idle_settings.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "metagame/resources/saturate.h"

namespace knockabout {

void IdleCardConfig::Describe(Fields<IdleCardConfig>& fields) {
    fields.Add("idleType", &IdleCardConfig::IdleType).Required();
    fields.Add("cardBackground", &IdleCardConfig::CardBackground);
    fields.Add("disabledCardBackground", &IdleCardConfig::DisabledCardBackground);
    fields.Add("cardIcon", &IdleCardConfig::CardIcon);
    fields.Add("disabledCardIcon", &IdleCardConfig::DisabledCardIcon);  // Without one the icon stays.
    fields.Add("name", &IdleCardConfig::Name);
    fields.Add("positionIndex", &IdleCardConfig::PositionIndex);  // In the strip, from 0.
    fields.Add("startPrice", &IdleCardConfig::StartPrice).AtLeast(0);
    fields.Add("priceChangeValue", &IdleCardConfig::PriceChangeValue);
    fields.Add("startModificator", &IdleCardConfig::StartModificator);  // For the income card, whole coins an hour.
    fields.Add("modificatorChangeValue", &IdleCardConfig::ModificatorChangeValue);
    // One more than the number of upgrades on sale: with 5, `IsMaxLevel` turns true after 4
    // upgrades, and with 1 there is nothing to buy from the start.
    fields.Add("maxLevel", &IdleCardConfig::MaxLevel).AtLeast(1);  // As the card shows it: a new one is at 1.
}

int IdleCardConfig::Price(int level) const {
    // The first upgrade costs `StartPrice` itself: with 100 and a step of 50, level 3 costs 100 +
    // 2 * 50 = 200. `1LL` makes the whole sum 64-bit, so `Saturate` gets the true value and not
    // one that has already overflowed.
    return Saturate(StartPrice + (level - 1LL) * PriceChangeValue);
}

void IdleSettings::Describe(Fields<IdleSettings>& fields) {
    fields.Add("idleCardConfigs", &IdleSettings::IdleCardConfigs);
    fields.Add("levelUpImpact", &IdleSettings::LevelUpImpact);
    fields.Add("failLevelUpImpact", &IdleSettings::FailLevelUpImpact);
    fields.Add("levelUpCardSound", &IdleSettings::LevelUpCardSound);
    fields.Add("failLevelUpCardSound", &IdleSettings::FailLevelUpCardSound);
    fields.Add("levelFormatText", &IdleSettings::LevelFormatText);
    fields.Add("maxPriceText", &IdleSettings::MaxPriceText);
    fields.Add("freePriceText", &IdleSettings::FreePriceText);
    fields.Add("timeBetweenFreeCards", &IdleSettings::TimeBetweenFreeCards).AtLeast(0);  // Seconds of the wall clock.
}

void IdleSettings::Validate() const {
    if (!GetIdleConfig(IdleTypes::IdleMoneys)) {
        RefuseField("idleCardConfigs", std::string("needs a card of the type ") + IdleTypes::IdleMoneys);
    }
    for (int position = 0; position < std::ssize(IdleCardConfigs); ++position) {
        // With n cards and each position from 0 to n - 1 asked for exactly once, gaps, duplicates
        // and numbers out of range all fail. Positions 0, 2, 2 are refused at 1, which has no
        // card, and 2 has two.
        if (std::ranges::count(IdleCardConfigs, position, &IdleCardConfig::PositionIndex) != 1) {
            RefuseField("idleCardConfigs", "needs exactly one card with positionIndex " + std::to_string(position));
        }
    }
}

const IdleCardConfig* IdleSettings::GetIdleConfig(std::string_view type) const {
    const auto found = std::ranges::find(IdleCardConfigs, type, &IdleCardConfig::IdleType);
    // Points into `IdleCardConfigs`, so it is good only until that list changes. If two cards
    // share a type, the first is found.
    return found == IdleCardConfigs.end() ? nullptr : &*found;
}

IdleLevelInfo IdleSettings::GetIdleLevelInfo(std::string_view type, int level) const {
    const IdleCardConfig* config = GetIdleConfig(type);
    return config ? IdleLevelInfo{config->Modificator(level), config->Price(level)} : IdleLevelInfo{};
}

}  // namespace knockabout
