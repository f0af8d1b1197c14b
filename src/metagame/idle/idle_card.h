#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace knockabout {

class Sprite;

/// How the next level can be had: for coins, not yet, never, or for a video.
enum class IdleCardStates { Unlocked = 0, Locked = 1, LockedMax = 2, ADS = 3 };

/// What a card takes from its config.
struct IdleCardStaticData {
    std::string Type;
    Ref<Sprite> Background;
    Ref<Sprite> DisabledBackground;
    Ref<Sprite> Icon;
    Ref<Sprite> DisabledIcon;
    std::string HeaderText;
    int Index = 0;
};

/// What a card shows.
struct IdleCardUpdateData {
    IdleCardStates State = IdleCardStates::Locked;
    std::string LevelText;
    std::string PriceText;
};

/// What changes with upgrades and with the balance.
struct IdleCardDynamicData {
    void Set(IdleCardStates state, int level, int price) { *this = {state, level, price}; }
    /// With the texts, in the device's language, of a level, of a card at its top and of one offered for a video.
    IdleCardUpdateData GetUpdateData(std::string_view levelFormat, std::string_view maxText,
                                     std::string_view freeText) const;

    IdleCardStates State = IdleCardStates::Locked;
    int Level = 0;  ///< The upgrades bought.
    int Price = 0;  ///< Of the next one.
};

/// An upgrade card as the controller keeps it.
class IdleCard final : public Object {
public:
    Event<IdleCard&> TryBuyCardEvent;

    bool IsLocked() const;
    /// Asks for the next level. False, and nothing happens, while the card is locked.
    bool TryBuyCard();

    IdleCardStaticData StaticData;
    IdleCardDynamicData DynamicData;
};

}  // namespace knockabout
