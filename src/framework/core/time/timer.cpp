/*
 * Adds up the time it is given and completes on reaching the end value. The two kinds of timer
 * differ in which of the updater's lists feeds them; starting and stopping ask to join or leave
 * that list.
 */
#include "framework/core/time/timer.h"

namespace knockabout {

void TimerBase::Reset(bool shouldRun) {
    _isRunning = shouldRun;
    _currentValue = 0;
}

void TimerBase::CustomUpdate(float deltaTime) {
    // A paused timer stays in the updater's list and ignores the time, so its value is kept.
    if (_isRunning) Tick(deltaTime);
}

void TimerBase::Tick(float delta) {
    // Tested after each event, before a member is touched again, because a listener may have
    // destroyed the timer.
    const Ref self(this);
    _currentValue += delta;
    OnTick.Raise(delta);
    if (!self || _currentValue < _endValue) return;

    // Comes before the event, so that a listener can start the timer again without having that
    // undone.
    Stop();
    OnComplete.Raise();
    if (self) OnComplete.Clear();
}

void Timer::Start() {
    TimerBase::Start();
    CustomUpdater::Instance().Register(this);
}

void Timer::Stop() {
    TimerBase::Stop();
    CustomUpdater::Instance().Unregister(this);
}

void UnscaledTimer::Start() {
    TimerBase::Start();
    CustomUpdater::Instance().RegisterUnscaled(this);
}

void UnscaledTimer::Stop() {
    TimerBase::Stop();
    CustomUpdater::Instance().UnregisterUnscaled(this);
}

}  // namespace knockabout
