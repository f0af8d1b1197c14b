#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// Copies another object's place in the world after every frame, without being its child.
class AttachedObject final : public Component {
public:
    static void Describe(Fields<AttachedObject>& fields);

    void OnStart() override { _isTargetNotNull = _target != nullptr; }
    void OnLateFrame() override;

private:
    Ref<SceneObject> _target;
    bool _shouldAttachPosition = true;
    bool _shouldAttachRotation = true;
    /// Decided at the first frame: a target that is set later is not followed.
    bool _isTargetNotNull = false;
};

/// Turns its +Z toward an object: the game's camera, unless it has another target by its first frame.
class LookAtCameraObject final : public Component {
public:
    static void Describe(Fields<LookAtCameraObject>& fields);

    SceneObject* LookTarget() const { return _lookTarget; }
    void SetLookTarget(SceneObject* target) { _lookTarget = target; }

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SceneObject> _lookTarget;
};

}  // namespace knockabout
