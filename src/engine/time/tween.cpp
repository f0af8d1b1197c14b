/*
 * Drives timed callbacks from the frame clock. The runner owns the tween states and handles refer
 * to them weakly, so calls on a swept tween do nothing. Elapsed time decides each turn: below zero
 * the tween waits, up to its duration it steps with eased progress, and from there on Finish ends
 * it.
 */
#include "engine/time/tween.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/time/game_time.h"

namespace knockabout {

struct TweenState {
    ObjectId Owner;
    float Duration = 0;
    std::function<void(float)> Step;
    Curve Easing = Ease::OutQuad;
    Callback Completed;
    float Elapsed = 0;  ///< Negative during the delay.
    bool IsRealTime = false;
    bool IsOver = false;

    // A default id stands for no owner; otherwise the tween ends with its owner.
    bool IsActive() const { return !IsOver && (Owner == ObjectId{} || Object::Exists(Owner)); }

    void Finish() {
        // Set first, so that a callback which calls Complete on its own tween does not finish it
        // twice.
        IsOver = true;
        Invoke(Step, Easing.Evaluate(1));
        Invoke(Completed);
    }
};

Tween Tween::SetEase(Curve curve) const {
    if (const auto state = _state.lock()) state->Easing = std::move(curve);
    return *this;
}

Tween Tween::SetRealTime(bool isRealTime) const {
    if (const auto state = _state.lock()) state->IsRealTime = isRealTime;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->Elapsed = -std::max(seconds, 0.0f);
    // Replaces the elapsed time, so on a running tween it also starts the progress over.
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto state = _state.lock()) state->Completed = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->IsOver = true;
}

void Tween::Complete() const {
    if (const auto state = _state.lock(); state && state->IsActive()) state->Finish();
}

Tween StartTween(const Object* owner, float duration, std::function<void(float)> step) {
    return App().Tweens().Start(owner, duration, std::move(step));
}

Tween TweenRunner::Start(const Object* owner, float duration, std::function<void(float)> step) {
    _tweens.push_back(std::make_shared<TweenState>(owner ? owner->Id() : ObjectId{}, duration, std::move(step)));
    return Tween(_tweens.back());
}

void TweenRunner::Advance(const GameTime& time) {
    // Callbacks may start tweens and so move the vector, but the reference is to the state itself
    // and stays valid. New tweens wait for the next call.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!tween.IsActive()) continue;
        tween.Elapsed += tween.IsRealTime ? time.RealDelta() : time.Delta();
        if (tween.Elapsed < 0) continue;
        Log::Guard([&] {
            // A duration of 0 ends here, so the division below never has a zero divisor.
            if (tween.Elapsed >= tween.Duration) {
                tween.Finish();
            } else {
                Invoke(tween.Step, tween.Easing.Evaluate(tween.Elapsed / tween.Duration));
            }
        });
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace knockabout
