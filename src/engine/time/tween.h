#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/core/object.h"

namespace knockabout {

class GameTime;
struct TweenState;

/// A running tween. An empty or finished handle is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Curve curve) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool isRealTime = true) const;
    Tween SetDelay(float seconds) const;
    Tween OnComplete(Callback callback) const;

    bool IsActive() const;
    /// Ends it where it is, without its callback.
    void Kill() const;
    /// Jumps to the end and runs its callback.
    void Complete() const;

private:
    std::weak_ptr<TweenState> _state;
};

/// Calls `step` with the eased progress in every tween phase from the next one on, also for a duration of 0. The
/// tween is dropped with `owner`; without an owner it always runs to its end. An empty `step` makes a plain wait.
Tween StartTween(const Object* owner, float duration, std::function<void(float)> step);

/// Tweens a number, vector or colour: `StartTween(this, Alpha(), 1.0f, 0.3f, [this](float a) { SetAlpha(a); })`.
template <class T, class Setter>
Tween StartTween(const Object* owner, T from, std::type_identity_t<T> to, float duration, Setter set) {
    return StartTween(owner, duration, [from, to, set = std::move(set)](float t) mutable {
        if constexpr (std::is_integral_v<T>) {
            set(static_cast<T>(std::llround(from + (static_cast<double>(to) - from) * t)));
        } else {
            set(t == 1 ? to : from + (to - from) * t);
        }
    });
}

/// Advances the application's tweens, in the order they were started.
class TweenRunner {
public:
    Tween Start(const Object* owner, float duration, std::function<void(float)> step);
    void Advance(const GameTime& time);

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace knockabout
