#pragma once

#include "engine/core/event.h"
#include "engine/fields/described.h"
#include "engine/time/tween.h"
#include "framework/core/singletons/singleton.h"

namespace knockabout {

/// A time scale, and how many real seconds it takes to get there.
struct TimeChangeInfo {
    static void Describe(Fields<TimeChangeInfo>& fields);

    static constexpr TimeChangeInfo Default() { return {1, 0.5f}; }
    static constexpr TimeChangeInfo DefaultForce() { return {1, 0}; }
    static constexpr TimeChangeInfo DefaultSlowMo() { return {0.05f, 0.5f}; }
    static constexpr TimeChangeInfo DefaultSlowMoForce() { return {0.05f, 0}; }

    float TimeScale = 1;
    float SwitchDuration = 0;
};

/// The only writer of the time scale. The physics step shrinks with the scale, which keeps slow motion smooth. Every
/// change first lands the running tweened one on its end value and runs that one's callback.
class TimeManager final : public Singleton<TimeManager> {
public:
    static constexpr float DefaultTimeScale = 1;
    static constexpr float ZeroTimeScale = 0;

    TimeManager();

    /// Raised by immediate changes only, while the old scale is still in force.
    Event<> OnZeroTimeScaleSet;
    Event<> OnDefaultTimeScaleSet;

    float CurrentValue() const;

    void SetTimeScale(float newValue);
    void SetTimeScaleImmediate(float timeScale) { SetTimeScale(timeScale); }
    void SetDefaultImmediate() { SetTimeScale(DefaultTimeScale); }
    void SetZeroImmediate() { SetTimeScale(ZeroTimeScale); }

    void SetTimeScale(const TimeChangeInfo& changeInfo, Callback callback = {});
    void SetDefault(float switchDuration, Callback callback = {});

    void StopAll();
    /// Writes the scale without events, and leaves a tweened change running.
    void Set(float scale);

private:
    Tween _currentTimeChange;
    float _fixedDeltaTime;
    float _maximumDeltaTime;
};

}  // namespace knockabout
