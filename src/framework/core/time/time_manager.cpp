/*
 * Sets the time scale together with the physics step and the longest frame delta, either at once
 * or through a tween that calls the same setter with each value. Both ways first finish the change
 * in progress, so two tweens never compete for the scale.
 */
#include "framework/core/time/time_manager.h"

#include <utility>

#include "engine/fields/fields.h"
#include "engine/time/game_time.h"

namespace knockabout {

void TimeChangeInfo::Describe(Fields<TimeChangeInfo>& fields) {
    fields.Add("timeScale", &TimeChangeInfo::TimeScale).AtLeast(0);
    fields.Add("switchDuration", &TimeChangeInfo::SwitchDuration).AtLeast(0);  // real seconds
}

// Keeps the step and the limit as they are at construction, so they must not be scaled yet. Later
// values are computed from these, and repeated changes do not compound.
TimeManager::TimeManager() : _fixedDeltaTime(App().Time().FixedStep()), _maximumDeltaTime(App().Time().MaxDelta()) {}

float TimeManager::CurrentValue() const {
    return App().Time().Scale();
}

void TimeManager::SetTimeScale(float newValue) {
    // A scale that is neither 0 nor 1 raises no event.
    if (Approximately(newValue, DefaultTimeScale)) {
        OnDefaultTimeScaleSet.Raise();
    } else if (Approximately(newValue, ZeroTimeScale)) {
        OnZeroTimeScaleSet.Raise();
    }
    StopAll();
    Set(newValue);
}

void TimeManager::SetTimeScale(const TimeChangeInfo& changeInfo, Callback callback) {
    StopAll();
    // The tween must run in real time: in game time it could never leave a scale of 0. As the old
    // change has landed by now, one cut off halfway to 0.05 makes this one start from 0.05.
    _currentTimeChange = StartTween(this, CurrentValue(), changeInfo.TimeScale, changeInfo.SwitchDuration,
                                    [this](float scale) { Set(scale); })
                             .SetRealTime()
                             .OnComplete(std::move(callback));
}

void TimeManager::SetDefault(float switchDuration, Callback callback) {
    SetTimeScale({DefaultTimeScale, switchDuration}, std::move(callback));
}

// The member is emptied before the callback runs, so a change started there is stored in it, and
// the loop finishes that one too.
void TimeManager::StopAll() {
    // A change's callback may start the next one.
    while (_currentTimeChange.IsActive()) std::exchange(_currentTimeChange, {}).Complete();
}

void TimeManager::Set(float scale) {
    // While time stands still no step is taken, so their length may as well stay a usable one.
    const float stepScale = scale > 0 ? scale : DefaultTimeScale;
    GameTime& time = App().Time();
    time.SetScale(scale);
    // At scale 0.05 a step of 0.02 becomes 0.001, so a real second holds as many steps as at full
    // speed.
    time.SetFixedStep(_fixedDeltaTime * stepScale);
    time.SetMaxDelta(_maximumDeltaTime * stepScale);
}

}  // namespace knockabout
