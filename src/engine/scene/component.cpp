/*
 * Carries out a component's requests to the scene and the routine scheduler, and keeps the handles
 * of the routines it started so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/time/routine_scheduler.h"

namespace knockabout {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!_owner->IsTemplate()) App().GetScene().RefreshRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActive() || _isRemoved) return {};
    // The handle is not in the list during this call, so StopAllRoutines cannot reach it yet.
    RoutineHandle handle = App().Routines().Start(std::move(routine));
    // Its first stretch may have switched the object off.
    if (!_owner->IsActive()) handle.Stop();
    // Drops finished routines, or the list would grow with every start.
    std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    _routines.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

Component& CounterpartOf(const Component& original, SceneObject& copy) {
    const auto& siblings = original.Owner().Components();
    const auto place = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get);
    // Relies on the copy having its components in the same order.
    return *copy.Components()[place - siblings.begin()];
}

void Destroy(Component* component) {
    if (component) App().GetScene().Destroy(*component);
}

}  // namespace knockabout
