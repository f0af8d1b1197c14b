#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/time/routine.h"
#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// Runs callbacks later. A call is dropped once its `owner` is gone; one whose owner is `nullptr` always runs. Unlike
/// a component's own routines, these go on while the owner is switched off. An empty callback is skipped.
class DelayManager final : public SceneSingleton<DelayManager> {
public:
    RoutineHandle ExecuteInOneFrame(const Object* owner, Callback callback);
    /// Runs inside the call for a count of 0 or less.
    RoutineHandle ExecuteInNFrames(const Object* owner, int framesCount, Callback callback);
    RoutineHandle ExecuteInEndOnFrame(const Object* owner, Callback callback);
    /// In game time: slow motion stretches the wait.
    RoutineHandle ExecuteInTime(const Object* owner, float timeDelay, Callback callback);
    RoutineHandle ExecuteInTimeUnscaled(const Object* owner, float timeDelay, Callback callback);
    void WaitAll(const Object* owner, std::vector<RoutineHandle> handles, Callback callback);

    RoutineHandle ExecuteRoutine(Routine routine) { return StartRoutine(std::move(routine)); }

    /// `wait` is anything that a routine can `co_await`.
    template <class Wait>
    RoutineHandle ExecuteRoutine(const Object* owner, Wait wait, Callback callback) {
        return StartRoutine(RunAfter(std::move(wait), Owned(owner, std::move(callback))));
    }

    /// `wait` is a routine of the caller's own.
    RoutineHandle ExecuteCustomRoutine(const Object* owner, Routine wait, Callback callback);

    /// The callback never runs. An empty handle is ignored.
    void StopExecuter(const RoutineHandle& handle) { handle.Stop(); }

    /// Runs in the next late phase, in the order queued. Cannot be stopped.
    void ExecuteBeforeLatePhase(const Object* owner, Callback callback);

    void OnLateFrame() override;

private:
    static Callback Owned(const Object* owner, Callback callback);

    template <class Wait>
    static Routine RunAfter(Wait wait, Callback callback) {
        co_await std::move(wait);
        callback();
    }

    std::vector<Callback> _beforeLatePhaseCallbacks;
};

}  // namespace knockabout
