#pragma once

#include "engine/core/event.h"
#include "gameplay/screens/progression/progression_settings.h"

namespace knockabout {

/// What a progression starts from.
struct CommonProgressionInitInfo {
    Ref<CommonProgressionSettings> Settings;
    /// Above 0 it is written into the settings, for everything that shares them.
    int MaxLevel = 0;
};

/// A value that climbs through levels.
class CommonProgressionController final : public Object {
public:
    explicit CommonProgressionController(const CommonProgressionInitInfo& info);

    Event<float> OnProgressChanged;
    Event<int> OnLevelChanged;
    Event<> OnProgressEmptied;

    float CurrentValue() const { return _currentValue; }
    /// Kept between the minimum and the maximum.
    void SetCurrentValue(float value);
    int CurrentLevel() const { return _currentLevel; }
    bool IsMax() const { return IsMaxValue(_currentValue); }
    bool IsMaxValue(float value) const { return value >= MaxValue(); }

    int MaxLevel() const { return _settings->MaxLevel(); }
    float MaxValue() const { return _settings->MaxValue(); }
    int LevelForValue(float value) const { return _settings->LevelForValue(value); }
    float ValueForLevel(int level) const { return _settings->ValueForLevel(level); }
    float RatioForValue(float value) const { return _settings->RatioForValue(value); }
    float ValueForRatio(float ratio, int level) const { return _settings->ValueForRatio(ratio, level); }
    MinMaxFloat MinMaxForLevel(int level) const { return _settings->MinMaxForLevel(level); }

private:
    Ref<CommonProgressionSettings> _settings;
    float _currentValue = 0;
    int _currentLevel = -1;
};

}  // namespace knockabout
