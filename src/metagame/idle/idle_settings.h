#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "framework/haptics/impact_feedback.h"

namespace knockabout {

class Sprite;

/// The types of card. The first earns coins; the others are only levels, for whoever reads them.
namespace IdleTypes {
inline constexpr char IdleMoneys[] = "Moneys";
inline constexpr char Force[] = "Force";
inline constexpr char Speed[] = "Speed";
}  // namespace IdleTypes

/// One card's look, and how its price and its effect grow.
struct IdleCardConfig {
    static void Describe(Fields<IdleCardConfig>& fields);

    // Of the upgrade with this number, from 1.
    int Price(int level) const;
    float Modificator(int level) const { return StartModificator + ModificatorChangeValue * (level - 1); }
    /// Whether nothing is left to buy after this many upgrades.
    bool IsMaxLevel(int level) const { return level >= MaxLevel - 1; }

    std::string IdleType;
    Ref<Sprite> CardBackground;
    Ref<Sprite> DisabledCardBackground;
    Ref<Sprite> CardIcon;
    Ref<Sprite> DisabledCardIcon;
    std::string Name;
    int PositionIndex = 0;
    int StartPrice = 0;
    int PriceChangeValue = 0;
    float StartModificator = 0;
    float ModificatorChangeValue = 0;
    int MaxLevel = 1;
};

/// One level of one card.
struct IdleLevelInfo {
    float Modificator = 0;
    int Price = 0;
};

/// The upgrade cards, and how buying one sounds and feels.
class IdleSettings final : public Asset {
public:
    static void Describe(Fields<IdleSettings>& fields);
    void Validate() const override;

    const IdleCardConfig* GetIdleConfig(std::string_view type) const;
    /// Zeroes for a type that has no card.
    IdleLevelInfo GetIdleLevelInfo(std::string_view type, int level) const;

    std::vector<IdleCardConfig> IdleCardConfigs;
    ImpactFeedback LevelUpImpact = ImpactFeedback::Medium;
    ImpactFeedback FailLevelUpImpact = ImpactFeedback::None;
    std::string LevelUpCardSound;
    std::string FailLevelUpCardSound;
    // Keys of the texts.
    std::string LevelFormatText = "idle.level";
    std::string MaxPriceText = "idle.max";    ///< In place of the price at the top level.
    std::string FreePriceText = "idle.free";  ///< In place of the price of a level offered for a video.
    float TimeBetweenFreeCards = 30;
};

}  // namespace knockabout
