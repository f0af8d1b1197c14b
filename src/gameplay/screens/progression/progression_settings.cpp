/*
 * Translates between values and levels using a rising list of level ends, with an optional cap on
 * the level.
 */
#include "gameplay/screens/progression/progression_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/fields/fields.h"

namespace knockabout {

void CommonProgressionSettings::Describe(Fields<CommonProgressionSettings>& fields) {
    fields.Add("minValue", &CommonProgressionSettings::MinValue);
    fields.Add("progression", &CommonProgressionSettings::Progression).Required();
    fields.Add("maxLevel", &CommonProgressionSettings::_maxLevel);
}

void CommonProgressionSettings::Validate() const {
    float previous = MinValue;
    for (const float end : Progression) {
        // Equal ends are refused too, as they would make a level of no width.
        if (end <= std::exchange(previous, end)) RefuseField("progression", "must keep rising from minValue");
    }
    // An empty list has -1 as its last level, so it is refused here as well.
    if (MaxLevel() < 0 || MaxLevel() > LastLevel()) RefuseField("maxLevel", "the progression has no such level");
}

void CommonProgressionSettings::SetMaxLevel(int level) {
    if (level < 0 || level > LastLevel()) return Log::Error("The progression {} has no level {}", Name(), level);
    _maxLevel = level;
}

int CommonProgressionSettings::LevelForValue(float value) const {
    // A level's end already belongs to the next level: with ends 100, 250 and 450, 99 is in level
    // 0 and 100 in level 1. At 450 all three are passed, and the cap brings the 3 back to 2.
    const auto passed = std::ranges::upper_bound(Progression, value) - Progression.begin();
    return std::min(static_cast<int>(passed), MaxLevel());
}

float CommonProgressionSettings::ValueForLevel(int level) const {
    // Lets MinMaxForLevel ask for level -1 and get the start of level 0.
    if (level < 0) return MinValue;
    return level > MaxLevel() ? Progression.back() : Progression[level];
}

}  // namespace knockabout
