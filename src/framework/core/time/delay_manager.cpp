/*
 * Turns a wait and a callback into a routine on this manager: each delay picks what to await, and
 * the callback is wrapped in a check of its owner that is made when the wait is over. Calls for
 * the late phase use no routine and sit in a list that is emptied once per late frame.
 */
#include "framework/core/time/delay_manager.h"

#include <utility>

#include "engine/core/log.h"

namespace knockabout {
namespace {

Routine WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame{};
}

// Takes the vector by value, so that the coroutine keeps the handles for as long as it is
// suspended.
Routine WaitForEach(std::vector<RoutineHandle> handles) {
    for (const RoutineHandle& handle : handles) co_await handle;
}

}  // namespace

RoutineHandle DelayManager::ExecuteInOneFrame(const Object* owner, Callback callback) {
    return ExecuteRoutine(owner, NextFrame{}, std::move(callback));
}

RoutineHandle DelayManager::ExecuteInNFrames(const Object* owner, int framesCount, Callback callback) {
    return ExecuteCustomRoutine(owner, WaitFrames(framesCount), std::move(callback));
}

RoutineHandle DelayManager::ExecuteInEndOnFrame(const Object* owner, Callback callback) {
    return ExecuteRoutine(owner, EndOfFrame{}, std::move(callback));
}

RoutineHandle DelayManager::ExecuteInTime(const Object* owner, float timeDelay, Callback callback) {
    return ExecuteRoutine(owner, Seconds{timeDelay}, std::move(callback));
}

RoutineHandle DelayManager::ExecuteInTimeUnscaled(const Object* owner, float timeDelay, Callback callback) {
    return ExecuteRoutine(owner, RealSeconds{timeDelay}, std::move(callback));
}

void DelayManager::WaitAll(const Object* owner, std::vector<RoutineHandle> handles, Callback callback) {
    // The routine's own handle is not passed on, so the caller cannot stop this wait.
    ExecuteCustomRoutine(owner, WaitForEach(std::move(handles)), std::move(callback));
}

RoutineHandle DelayManager::ExecuteCustomRoutine(const Object* owner, Routine wait, Callback callback) {
    return ExecuteRoutine(owner, std::move(wait), std::move(callback));
}

void DelayManager::ExecuteBeforeLatePhase(const Object* owner, Callback callback) {
    _beforeLatePhaseCallbacks.push_back(Owned(owner, std::move(callback)));
}

// The list is swapped for an empty one before it is run, so a callback may queue another without
// changing the vector under the loop.
void DelayManager::OnLateFrame() {
    // Whatever these queue in turn waits for the next frame.
    for (const Callback& callback : std::exchange(_beforeLatePhaseCallbacks, {})) Log::Guard(callback);
}

Callback DelayManager::Owned(const Object* owner, Callback callback) {
    // A null owner and a destroyed one look the same by the time of the call, so whether there was
    // one is noted now: the first runs the callback, the second drops it.
    return [hasOwner = owner != nullptr, owner = Ref(owner), callback = std::move(callback)] {
        if (!hasOwner || owner) Invoke(callback);
    };
}

}  // namespace knockabout
