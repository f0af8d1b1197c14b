/*
 * Two components that steer their object by another one in world space. One copies position and
 * rotation late in the frame, the other turns to face its target on each frame.
 */
#include "framework/components/followers.h"

#include "engine/fields/fields.h"
#include "engine/render/camera.h"
#include "framework/core/states/game_container.h"

namespace knockabout {

void AttachedObject::Describe(Fields<AttachedObject>& fields) {
    fields.Add("target", &AttachedObject::_target);
    fields.Add("shouldAttachPosition", &AttachedObject::_shouldAttachPosition);
    fields.Add("shouldAttachRotation", &AttachedObject::_shouldAttachRotation);
}

void AttachedObject::OnLateFrame() {
    // The flag holds the choice made at the start, while the second test covers a target that has
    // gone since.
    if (!_isTargetNotNull || !_target) return;
    if (_shouldAttachPosition) Owner().SetPosition(_target->Position());
    if (_shouldAttachRotation) Owner().SetRotation(_target->Rotation());
}

void LookAtCameraObject::Describe(Fields<LookAtCameraObject>& fields) {
    fields.Add("lookTarget", &LookAtCameraObject::_lookTarget);
}

void LookAtCameraObject::OnStart() {
    if (_lookTarget) return;
    // Without a main camera the target stays null and OnFrame leaves the rotation alone until
    // SetLookTarget is called.
    if (const Camera* camera = GameContainer::Instance().MainCamera()) _lookTarget = &camera->Owner();
}

void LookAtCameraObject::OnFrame() {
    if (_lookTarget) Owner().SetRotation(LookRotation(_lookTarget->Position() - Owner().Position()));
}

}  // namespace knockabout
