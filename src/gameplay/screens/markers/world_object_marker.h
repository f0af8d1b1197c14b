#pragma once

#include "engine/scene/component.h"
#include "framework/core/values/objects_switcher.h"
#include "gameplay/screens/markers/world_object_connector.h"

namespace knockabout {

class Camera;

/// Follows a target across the screen, and waits at the border with an arrow while the target is out of view.
class WorldObjectMarker : public Component {
public:
    static void Describe(Fields<WorldObjectMarker>& fields);

    bool IsOffscreen() const { return _isOffscreen; }
    void SetIsOffscreen(bool isOffscreen);

    virtual void Dispose() {}
    /// Jumps to its place.
    void ForceRefresh();
    /// Covers that share of the way to its place.
    void SetPosition(float factor);
    void RotateTowardsTarget(Vector2 direction);

    void OnEnable() override { ForceRefresh(); }
    void OnFrame() override { SetPosition(_positionLerpFactor); }

protected:
    void Follow(const IWorldObjectConnectorTarget& target);

private:
    Ref<SceneObject> _targetPoint;
    float _positionLerpFactor = 1;
    bool _canBeOffscreen = false;
    float _borderSize = 0;
    Ref<SceneObject> _arrowPoint;
    ObjectsSwitcher _offscreenSwicher;
    float _distanceToHideTarget = 0;
    ObjectsSwitcher _activitySwitcher;

    Ref<const IWorldObjectConnectorTarget> _followed;
    Ref<Camera> _currentCamera;
    Ref<Camera> _uiCamera;
    bool _isOffscreen = false;
};

/// The marker for one kind of target.
template <class T>
class WorldObjectConnectorUiElementBase : public WorldObjectMarker {
public:
    T* Target() const { return _target; }

    virtual void Initialize(T& target) {
        _target = &target;
        Follow(target);
    }

private:
    Ref<T> _target;
};

}  // namespace knockabout
