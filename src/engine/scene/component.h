#pragma once

#include <concepts>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/fields/described.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"

namespace knockabout {

/// A piece of behaviour on a scene object. It is made by content, by copying, or by `AddComponent`; its described
/// fields are filled before any hook runs. In content, `enabled: false` switches it off.
class Component : public Described {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Owner() const { return *_owner; }

    template <class T>
    T* GetComponent() const {
        return _owner->GetComponent<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isEnabled && _owner->IsActive(); }

    /// Runs the routine up to its first wait. It is stopped when the object is switched off or destroyed, and does
    /// not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// When its object first becomes active, even if the component is disabled. Every `OnCreate` of a tree that
    /// becomes active runs before the tree's first `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first physics step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. The rest of the tree that goes with it is still there.
    virtual void OnDestroy() {}
    // These three reach every component on an active object.
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    /// After `SetParent` has moved its object, active or not.
    virtual void OnParentChanged() {}
    /// After a child of its object has come, gone to another parent, or changed its place among the others.
    virtual void OnChildrenChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* _owner = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _isEnabled = true;
    bool _wasCreated = false;
    bool _isRunning = false;  ///< Between its `OnEnable` and its `OnDisable`.
    bool _wasStarted = false;
    bool _isListed = false;  ///< In the scene's per-frame lists.
    bool _isRemoved = false;
};

/// The component of `copy` that stands where `original` stands on its own object.
Component& CounterpartOf(const Component& original, SceneObject& copy);

/// Copies the component's object (see the `SceneObject` overloads) and returns the copy's component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement&&... placement) {
    return static_cast<T&>(CounterpartOf(original, Instantiate(original.Owner(), placement...)));
}

/// Removes just this component, at the end of the frame. None is ignored.
void Destroy(Component* component);

}  // namespace knockabout
