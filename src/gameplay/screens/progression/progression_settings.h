#pragma once

#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "framework/core/values/min_max.h"

namespace knockabout {

/// The values at which the levels of an experience bar end. Levels count from 0.
class CommonProgressionSettings final : public Asset {
public:
    static void Describe(Fields<CommonProgressionSettings>& fields);
    void Validate() const override;

    /// The last in the list unless set.
    int MaxLevel() const { return _maxLevel.value_or(LastLevel()); }
    /// A level that the list does not have is an error, and changes nothing.
    void SetMaxLevel(int level);
    float MaxValue() const { return ValueForLevel(MaxLevel()); }

    int LevelForValue(float value) const;
    /// Where that level ends.
    float ValueForLevel(int level) const;
    MinMaxFloat MinMaxForLevel(int level) const { return {ValueForLevel(level - 1), ValueForLevel(level)}; }
    /// How far the value is through its level.
    float RatioForValue(float value) const { return MinMaxForLevel(LevelForValue(value)).RatioByValue(value); }
    float ValueForRatio(float ratio, int level) const { return MinMaxForLevel(level).ValueByRatio(ratio); }

    float MinValue = 0;
    std::vector<float> Progression;

private:
    int LastLevel() const { return static_cast<int>(Progression.size()) - 1; }

    std::optional<int> _maxLevel;
};

}  // namespace knockabout
