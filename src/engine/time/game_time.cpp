/*
 * Moves the real and the scaled clock on once a frame, and turns game time into whole physics
 * steps.
 */
#include "engine/time/game_time.h"

#include <algorithm>
#include <cmath>

namespace knockabout {

void GameTime::SetScale(float scale) {
    _scale = std::max(scale, 0.0f);
}

int GameTime::Advance(float realDelta) {
    constexpr double MaxStepsPerFrame = 64;

    ++_frameCount;
    _realDelta = realDelta;
    _realNow += realDelta;
    _delta = std::min(realDelta * _scale, _maxDelta);
    _now += _delta;

    // With a step of 0.02, a delta of 0.05 adds 2.5: two steps are returned and a half is carried
    // over.
    if (_fixedStep > 0) _stepsDue += std::min<double>(_delta / _fixedStep, MaxStepsPerFrame);
    const double steps = std::floor(_stepsDue);
    _stepsDue -= steps;
    return static_cast<int>(steps);
}

}  // namespace knockabout
