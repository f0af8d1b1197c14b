/*
 * Holds one value inside the range of its settings, derives the level from it and announces
 * changes through events.
 */
#include "gameplay/screens/progression/progression_controller.h"

#include <algorithm>

#include "engine/core/math.h"

namespace knockabout {

CommonProgressionController::CommonProgressionController(const CommonProgressionInitInfo& info)
    : _settings(info.Settings) {
    if (info.MaxLevel > 0) _settings->SetMaxLevel(info.MaxLevel);
    SetCurrentValue(_settings->MinValue);
}

void CommonProgressionController::SetCurrentValue(float value) {
    _currentValue = std::clamp(value, _settings->MinValue, MaxValue());
    const int level = LevelForValue(_currentValue);
    // Value and level are both stored before the first event, so handlers read the new state. The
    // level event needs a change of level, while the progress event follows every call.
    if (std::exchange(_currentLevel, level) != level) OnLevelChanged.Raise(level);
    OnProgressChanged.Raise(_currentValue);
    if (Approximately(_currentValue, _settings->MinValue)) OnProgressEmptied.Raise();
}

}  // namespace knockabout
