/*
 * Turns a card's state into the texts to show and passes a purchase request on through
 * TryBuyCardEvent.
 */
#include "metagame/idle/idle_card.h"

#include "engine/text/text_format.h"

namespace knockabout {

// Levels are shown counting from 1, so a Level of 0 reads as 1. The sum is a long long and cannot
// overflow.
IdleCardUpdateData IdleCardDynamicData::GetUpdateData(std::string_view levelFormat, std::string_view maxText,
                                                      std::string_view freeText) const {
    return {State, FormatText(levelFormat, Level + 1LL),
            State == IdleCardStates::LockedMax ? std::string(maxText)
            : State == IdleCardStates::ADS     ? std::string(freeText)
                                               : std::to_string(Price)};
}

// An ADS card does not count as locked, so its tap gets through.
bool IdleCard::IsLocked() const {
    return DynamicData.State == IdleCardStates::Locked || DynamicData.State == IdleCardStates::LockedMax;
}

bool IdleCard::TryBuyCard() {
    if (IsLocked()) return false;
    TryBuyCardEvent.Raise(*this);
    return true;
}

}  // namespace knockabout
