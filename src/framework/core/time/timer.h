#pragma once

#include "engine/core/event.h"
#include "framework/core/time/custom_updater.h"

namespace knockabout {

/// A countdown that can be paused.
class ITimer {
public:
    virtual ~ITimer() = default;

    /// Cleared once it has been raised.
    Event<> OnComplete;
    Event<float> OnTick;

    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

/// Counts the seconds that it is given. A timer may be destroyed at any moment, also by its own listeners.
class TimerBase : public Object, public ITimer, public ICustomUpdate {
public:
    explicit TimerBase(float endValue) : _endValue(endValue) {}
    TimerBase(const TimerBase&) = delete;

    bool IsRunning() const { return _isRunning; }

    void Start() override { Reset(true); }
    void Pause() override { SwitchRunningState(false); }
    void Resume() override { SwitchRunningState(true); }
    void Stop() override { Reset(false); }
    void SwitchRunningState(bool isActive) { _isRunning = isActive; }
    void Reset(bool shouldRun);
    /// Ends it at once, with one tick of its whole length.
    void Complete() { Tick(_endValue); }

    void CustomUpdate(float deltaTime) override;
    void Tick(float delta);

private:
    float _endValue;
    float _currentValue = 0;
    bool _isRunning = false;
};

/// A timer in game time. It first ticks in the frame after `Start`.
class Timer final : public TimerBase {
public:
    using TimerBase::TimerBase;

    void Start() override;
    void Stop() override;
};

/// A timer in real time, which includes the time that the application spends in the background.
class UnscaledTimer final : public TimerBase {
public:
    using TimerBase::TimerBase;

    void Start() override;
    void Stop() override;
};

}  // namespace knockabout
