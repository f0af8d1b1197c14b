#pragma once

#include <string>
#include <utility>

#include "engine/fields/described.h"

namespace knockabout {

class ContentValue;
class JsonRecord;

/// A way to get a skin. Saves hold the numbers.
enum class SkinGetType {
    MainCurrency = 0,
    PremiumCurrency = 1,
    ChestRoom = 2,
    Days = 3,
    Level = 4,
    Ads = 5,
    PercentProgress = 6,
    None = 7,
};

enum class SkinState { Locked = 0, Unlocked = 1, Used = 2 };

/// The kinds of skin.
namespace SkinTypes {
inline constexpr char Default[] = "default";
inline constexpr char Sets[] = "sets";
inline constexpr char Gloves[] = "gloves";
inline constexpr char Hairs[] = "hairs";
inline constexpr char PremiumSets[] = "premium_sets";
inline constexpr char Cloaks[] = "cloaks";
inline constexpr char PremiumSetsNewYear[] = "premium_sets_new_year";
inline constexpr char Fatality[] = "fatality";
inline constexpr char Hands[] = "hands";
inline constexpr char Legs[] = "legs";
}  // namespace SkinTypes

namespace SkinRarity {
inline constexpr char Common[] = "common";
inline constexpr char Epic[] = "epic";
}  // namespace SkinRarity

/// An amount along one way: what a skin asks for, or what the player has gathered so far.
struct SkinProgressInfo {
    static void Describe(Fields<SkinProgressInfo>& fields);
    void Serialize(JsonRecord& record);

    SkinGetType Type = SkinGetType::MainCurrency;
    int Value = 0;

    bool operator==(const SkinProgressInfo&) const = default;
};

/// What a skin inventory is given: progress towards a skin or, with an amount of 0, the skin itself.
struct SkinValue {
    static void Describe(Fields<SkinValue>& fields);

    SkinValue() = default;
    explicit SkinValue(std::string skinId) : SkinId(std::move(skinId)), UnlockType("default") {}
    /// For a skin's `Collect`, which supplies the id.
    SkinValue(int value, SkinGetType type, std::string unlockType)
        : Progress{type, value}, UnlockType(std::move(unlockType)) {}

    std::string SkinId;
    SkinProgressInfo Progress;
    /// How the skin was come by, for analytics.
    std::string UnlockType;
};

/// In content the id alone will do.
void ReadValue(const ContentValue& content, SkinValue& value);

}  // namespace knockabout
