/*
 * Runs coroutines over many frames by parking them in lists of waits. Start resumes a new routine
 * at once; its co_await goes through await_transform, which files a Wait that shares ownership of
 * the state, and a later pass resumes it when the wait is over. Handles refer to the state weakly,
 * so a routine lives through its wait or the call that is resuming it. Stopping merely sets a
 * flag, and the sweep of the waits then lets the coroutine go.
 */
#include "engine/time/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/time/game_time.h"

namespace knockabout {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineState(RoutineScheduler& scheduler, Routine body) : Scheduler(scheduler), Body(std::move(body)) {}

    RoutineScheduler& Scheduler;
    Routine Body;
    RoutineHandle Inner;
    bool IsOver = false;
    bool IsAwaited = false;
};

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->IsOver;
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) {
        state->IsOver = true;
        state->Inner.Stop();
    }
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

void Routine::promise_type::unhandled_exception() {
    Log::Guard([] { throw; });
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) {
    return await_transform(Seconds{0});
}

Routine::promise_type::Pause Routine::promise_type::await_transform(EndOfFrame) {
    State->Scheduler._endOfFrameWaits.push_back({State->shared_from_this()});
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds wait) {
    const GameTime& time = State->Scheduler._time;
    State->Scheduler._frameWaits.push_back({.State = State->shared_from_this(),
                                            .Frame = time.FrameCount() + 1,
                                            .GameDeadline = time.Now() + wait.Duration});
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RealSeconds wait) {
    await_transform(NextFrame{});
    State->Scheduler._frameWaits.back().RealDeadline = State->Scheduler._time.RealNow() + wait.Duration;
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    // Goes straight on if the other has ended. A routine that has been stopped suspends instead,
    // with no wait filed, and so never resumes.
    if (!other.IsRunning()) return {.IsOver = !State->IsOver};
    State->Scheduler._frameWaits.push_back({.State = State->shared_from_this(), .Other = other});
    other._state.lock()->IsAwaited = true;
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    if (State->IsOver) return {};
    State->Inner = State->Scheduler.Start(std::move(inner));
    // The inner routine may have stopped this one during its first run, before Inner was set for
    // Stop to reach.
    if (State->IsOver) State->Inner.Stop();
    return await_transform(State->Inner);
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    const auto state = std::make_shared<RoutineState>(*this, std::move(routine));
    // Must be set before the first resume, since the await_transform functions rely on it.
    state->Body._coroutine.promise().State = state.get();
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->Body._coroutine.resume();
    if (!state->Body._coroutine.done()) return;
    state->IsOver = true;
    if (state->IsAwaited) ResumeWaitersOf(*state);
}

// A wait that has been served is left empty and swept up afterwards, because resuming adds to the list.
void RoutineScheduler::ResumeDue(std::vector<Wait>& waits) {
    // The count is fixed first, so a wait added during the pass is left for the next one.
    for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
        // The entry is emptied before resuming, as a new wait may move the whole vector. The
        // temporary keeps the state alive meanwhile.
        if (waits[i].State && !waits[i].State->IsOver && IsOver(waits[i])) Resume(std::exchange(waits[i].State, {}));
    }
    std::erase_if(waits, [](const Wait& wait) { return !wait.State || wait.State->IsOver; });
}

// Lets the waiters of a completed routine go on at once; those of a stopped one are picked up by
// ResumeDue. Nothing is erased here, because ResumeDue may be walking the same list by index.
void RoutineScheduler::ResumeWaitersOf(const RoutineState& finished) {
    for (std::size_t i = 0, count = _frameWaits.size(); i < count; ++i) {
        Wait& wait = _frameWaits[i];
        if (wait.State && !wait.State->IsOver && wait.Other._state.lock().get() == &finished) {
            Resume(std::exchange(wait.State, {}));
        }
    }
}

bool RoutineScheduler::IsOver(const Wait& wait) const {
    // Frame times that add up to the duration but for rounding are enough.
    constexpr double Tolerance = 1e-6;
    // End-of-frame waits keep the zero defaults and so are due in the next pass over their list.
    return _time.FrameCount() >= wait.Frame && _time.Now() + Tolerance >= wait.GameDeadline &&
           _time.RealNow() + Tolerance >= wait.RealDeadline && !wait.Other.IsRunning();
}

}  // namespace knockabout
