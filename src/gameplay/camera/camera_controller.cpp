/*
 * Moves a camera rig after a target and turns it toward a look target or a preset angle. Selecting
 * a preset resets the adjustments, stops the switch under way and then either jumps the target
 * offsets or tweens them. The frame and physics hooks all lead to one update, which eases the rig
 * toward the place and rotation those offsets give, then adds any shake. Switches therefore change
 * what the rig aims for, and the update does the travelling.
 */
#include "gameplay/camera/camera_controller.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/time/game_time.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {
namespace {

float FrameTime(bool isUnscaled) {
    return isUnscaled ? App().Time().RealDelta() : App().Time().Delta();
}

}  // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("shouldSetupOnCreate", &CameraController::_shouldSetupOnCreate);
    fields.Add("defaultCameraType", &CameraController::_defaultCameraType);
    fields.Add("defaultTarget", &CameraController::_defaultTarget);
    fields.Add("defaultLookTarget", &CameraController::_defaultLookTarget);
    fields.Add("defaultControlPositionAxis", &CameraController::_defaultControlPositionAxis);
    fields.Add("defaultControlRotationAxis", &CameraController::_defaultControlRotationAxis);
    fields.Add("cameraInfos", &CameraController::_cameraInfos);
    fields.Add("currentCamera", &CameraController::_currentCamera).Required();  // The one on or below it if left out.
    fields.Add("lookTargetCorrectionOffset", &CameraController::_lookTargetCorrectionOffset);  // Metres.
    fields.Add("defaultShakeInfo", &CameraController::_defaultShakeInfo);
    // Content may set these two, but the rig does not read them.
    fields.Add("shouldSetNewInfoInUpdate", &CameraController::_shouldSetNewInfoInUpdate);
    fields.Add("shouldFocusOnTarget", &CameraController::_shouldFocusOnTarget);
}

void CameraController::FillDefaults() {
    if (!_currentCamera) _currentCamera = Owner().GetComponentInChildren<Camera>(Search::IncludeInactive);
}

void CameraController::OnCreate() {
    ResetDefault();
    if (!_shouldSetupOnCreate) return;
    _currentLookTarget = _defaultLookTarget;
    SetCurrentTarget(_defaultTarget);
    _currentControlledRotationAxis = _defaultControlRotationAxis;
    SetNewCameraInfo(_defaultCameraType);
    _targetRotationOffset = Rotation();
    // Places the rig at once instead of letting it glide in. The switch just started reads its
    // starting offsets at its first step, so it begins from the preset's own.
    Refresh();
}

void CameraController::Dispose() {
    _switchRoutine.Stop();
    _switchPositionTweener.Kill();
    _switchRotationTweener.Kill();
    _switchSizeTweener.Kill();
}

Camera& CameraController::CurrentCamera() const {
    return *_currentCamera;
}

void CameraController::SetNewCameraInfo(std::string_view type, Callback switchCallback, Callback setupCallback,
                                        bool isForce) {
    const auto info = std::ranges::find(_cameraInfos, type, &CameraInfo::Type);
    if (info != _cameraInfos.end())
        SetNewCameraInfo(*info, std::move(switchCallback), std::move(setupCallback), isForce);
}

void CameraController::SetNewCameraInfo(const CameraInfo& info, Callback switchCallback, Callback setupCallback,
                                        bool isForce) {
    // Read before the preset is replaced, as the type being left decides whether the custom switch
    // settings apply.
    if (_currentCameraInfo) _prevCameraType = _currentCameraInfo->Type;
    _currentCameraInfo = info;
    ApplyNewSettings(isForce, std::move(switchCallback), setupCallback);
}

void CameraController::ApplyNewSettings(bool isForce, Callback switchCallback, const Callback& setupCallback) {
    const CameraInfo& info = *_currentCameraInfo;
    ResetDefault();
    // The pending routine holds the old switch callback, so an interrupted switch never reports
    // its end. A speed tween left running would also overwrite the speeds set next.
    StopSwitch();
    UsePresetSpeeds();

    if (isForce) {
        Invoke(setupCallback);
        // Set after the setup callback, because choosing a target there rewrites the position
        // offset, and the preset's must win.
        _targetRotationOffset = FromEuler(info.Angle);
        _targetPositionOffset = info.PositionOffset;
        Invoke(switchCallback);
        return;
    }

    const CameraCustomSwitchSettings& custom = info.SwitchSettings;
    // The first preset selected has no predecessor, and so uses the ordinary duration.
    const bool isCustom = _prevCameraType && std::ranges::count(custom.PrevCameraTypes, *_prevCameraType) > 0;
    const float duration = isCustom ? custom.SwitchDuration : info.SwitchDuration;
    if (isCustom) {
        // These speeds hold only during the switch; its completion leads back to the preset's.
        _currentFollowSpeed = custom.SwitchFollowSpeed;
        _currentLookSpeed = custom.SwitchLookSpeed;
    }
    // Must precede the tweens, whose end offset is worked out at once from the adjustments as they
    // then stand.
    Invoke(setupCallback);
    _currentCamera->SetIsOrthographic(info.IsOrtographic);
    StartSwitchTweens(duration);
    _switchRoutine = DelayManager::Instance().ExecuteInTime(this, duration, [this, switchCallback] {
        // Completed before the callback, which may select another preset. The other way round,
        // completion would act on that new preset's speeds.
        CompleteSwitch();
        Invoke(switchCallback);
    });
}

void CameraController::Refresh() {
    if (!_currentCameraInfo) return;
    _targetPositionOffset = _currentCameraInfo->PositionOffset;
    // Position goes first, since the look direction is measured from where the rig stands.
    SetPosition(TargetPosition());
    _targetRotationOffset = FromEuler(_currentCameraInfo->Angle);
    SetRotation(TargetRotation());
}

Vector3 CameraController::Position() const {
    return UsesGlobal() ? Owner().Position() : Owner().LocalPosition();
}

void CameraController::SetPosition(Vector3 position) {
    UsesGlobal() ? Owner().SetPosition(position) : Owner().SetLocalPosition(position);
}

Quaternion CameraController::Rotation() const {
    return UsesGlobal() ? Owner().Rotation() : Owner().LocalRotation();
}

void CameraController::SetRotation(const Quaternion& rotation) {
    UsesGlobal() ? Owner().SetRotation(rotation) : Owner().SetLocalRotation(rotation);
}

void CameraController::SetCurrentTarget(SceneObject* target) {
    _currentTarget = target;
    // A rig at (0, 5, -10) with a target at (0, 1, 0) gets the offset (0, 4, -10). With no target
    // the origin stands in, so the offset is the rig's world position.
    _targetPositionOffset = Owner().Position() - CurrentTargetPosition();
}

Vector3 CameraController::CurrentTargetPosition() const {
    return _currentTarget ? _currentTarget->Position() : Vector3(0);
}

void CameraController::SetAdditionalPositionOffset(float offset) {
    _additionalOffset = offset;
    // Uses the camera's view at the time of the call; turning later does not update the vector.
    _additionalForwardOffsetVector = _currentCamera->Owner().Forward() * -offset;
}

void CameraController::SetUseTargetForwardForPosition(bool useTargetForward) {
    _useTargetForwardForPosition = useTargetForward;
    if (useTargetForward && _currentCameraInfo) {
        // Rewrites the stored offset as one behind the target. Switching the option off does not
        // bring the earlier offset back.
        _targetPositionOffset = CalculatePositionOffset(_targetPositionOffset, _currentCameraInfo->SwitchAxis);
    }
}

float CameraController::CameraSize() const {
    return _currentCamera->IsOrthographic() ? _currentCamera->OrthographicSize() : _currentCamera->FieldOfView();
}

void CameraController::SetCameraSize(float size) {
    _currentCamera->IsOrthographic() ? _currentCamera->SetOrthographicSize(size) : _currentCamera->SetFieldOfView(size);
}

void CameraController::SwitchSize(const TweenInfo& info, Callback callback, bool isForce) {
    _switchSizeTweener.Kill();
    if (isForce) {
        SetCameraSize(info.Value);
        Invoke(callback);
        return;
    }
    // Starts from the present size, so the value is read as an orthographic size or a field of
    // view to suit the current projection.
    _switchSizeTweener =
        StartTween(this, CameraSize(), info.Value, info.Duration, [this](float size) { SetCameraSize(size); })
            .SetEase(info.Curve)
            .OnComplete(std::move(callback));
}

// Only stores the request; the jolts come with the camera updates. A shake under way is replaced,
// and its callback is dropped without running.
void CameraController::Shake(const CameraShakeInfo& shakeInfo, Callback callback) {
    _isShake = true;
    _currentShakeInfo = shakeInfo;
    _shakeCallback = std::move(callback);
}

Vector3 CameraController::CalculatePositionOffset(Vector3 offset, VectorAxis axis) const {
    Vector3 result = offset + _additionalForwardOffsetVector + _additionalPositionOffsetVector;
    if (_useTargetForwardForPosition && _currentTarget) {
        // Only the length of the offset counts here, while its height is added again on top. An
        // offset of (0, 3, -4) has length 5, so behind a target facing (0, 0, 1) it becomes (0, 3,
        // -5).
        const float distance = glm::length(offset) + glm::length(_additionalForwardOffsetVector);
        result = -_currentTarget->Forward() * distance + Axis::Up * offset.y;
    }
    return VectorUtills::CorrectAxis(result, axis);
}

Vector3 CameraController::TargetPosition() const {
    return CurrentTargetPosition() + CalculatePositionOffset(_targetPositionOffset);
}

Quaternion CameraController::TargetRotationOffset() const {
    return FromEuler(ToEuler(_targetRotationOffset) + _additionalRotationOffset);
}

Quaternion CameraController::TargetRotation() const {
    if (!_currentLookTarget) return TargetRotationOffset();

    const auto controlled = [this](Vector3 angles) {
        return VectorUtills::CorrectAxis(angles, _currentControlledRotationAxis);
    };
    // Copies the look target's own angles, so the preset's angle plays no part.
    if (_useLookForward) return FromEuler(controlled(_currentLookTarget->EulerAngles()) + _additionalRotationOffset);

    Vector3 direction = _currentLookTarget->Position() - Owner().Position();
    // A rig standing on its look target has practically no direction to look in, and a zero vector
    // yields no rotation, so a small step along the forward axis is put in.
    if (VectorUtills::IsEquals(direction, Vector3(0), 0.01f)) direction -= Axis::Forward * _lookTargetCorrectionOffset;
    // The axis choice limits only the turn toward the target; the preset's angle and the
    // additional rotation are added on every axis.
    return FromEuler(controlled(ToEuler(LookRotation(direction))) + ToEuler(TargetRotationOffset()));
}

// Clears what belonged to the previous preset. The additional rotation and the controlled rotation
// axis are not touched, and carry over.
void CameraController::ResetDefault() {
    _currentLookTarget = nullptr;
    SetAdditionalPositionOffset(0);
    _additionalPositionOffsetVector = Vector3(0);
    _useLookForward = false;
    _useTargetForwardForPosition = false;
    _currentControlledPositionAxis = _defaultControlPositionAxis;
}

// The size tween is left running, since size changes are started separately from preset switches.
void CameraController::StopSwitch() {
    _switchRoutine.Stop();
    _switchPositionTweener.Kill();
    _switchRotationTweener.Kill();
    _switchSpeedsTweener.Kill();
}

// Both start from what the offsets are at their first step, so a new target or a `Refresh` may still follow the call.
void CameraController::StartSwitchTweens(float duration) {
    const CameraInfo& info = *_currentCameraInfo;
    // The end point is fixed now, while the start is kept inside the closure once the first step
    // has read it. From 0 to 10, a step at 0.25 gives 2.5.
    const auto move = [this, from = std::optional<Vector3>(),
                       to = CalculatePositionOffset(info.PositionOffset, info.SwitchAxis)](float t) mutable {
        if (!from) from = _targetPositionOffset;
        _targetPositionOffset = glm::mix(*from, to, t);
    };
    const auto turn = [this, from = std::optional<Quaternion>(), to = FromEuler(info.Angle)](float t) mutable {
        if (!from) from = _targetRotationOffset;
        _targetRotationOffset = Lerp(*from, to, t);
    };
    _switchPositionTweener =
        StartTween(this, duration, move).SetEase(info.SwitchPositionCurve).SetRealTime(info.UseUnscaledSwitch);
    _switchRotationTweener =
        StartTween(this, duration, turn).SetEase(info.SwitchRotationCurve).SetRealTime(info.UseUnscaledSwitch);
}

void CameraController::CompleteSwitch() {
    const CameraInfo& info = *_currentCameraInfo;
    if (Approximately(info.SmoothSpeedsChangeDurationAfterSwitch, 0)) {
        // Kept in the switch handle, so that a new switch within that frame cancels it and keeps
        // its own speeds.
        _switchRoutine = DelayManager::Instance().ExecuteInOneFrame(this, [this] { UsePresetSpeeds(); });
        return;
    }
    const auto setSpeeds = [this](Vector2 speeds) {
        _currentFollowSpeed = speeds.x;
        _currentLookSpeed = speeds.y;
    };
    // Starts from the speeds in force, which may be the custom ones. A follow speed going from 2
    // to 8 passes 5 when the eased progress is one half.
    _switchSpeedsTweener =
        StartTween(this, Vector2(_currentFollowSpeed, _currentLookSpeed), {info.FollowSpeed, info.LookSpeed},
                   info.SmoothSpeedsChangeDurationAfterSwitch, setSpeeds)
            .SetEase(info.SmoothSpeedsChangeCurve)
            .SetRealTime(info.UseUnscaledSwitch);
}

void CameraController::UsePresetSpeeds() {
    _currentFollowSpeed = _currentCameraInfo->FollowSpeed;
    _currentLookSpeed = _currentCameraInfo->LookSpeed;
}

void CameraController::UpdateCamera(CameraUpdateType phase) {
    // All three hooks call this, and only the one named by the preset goes on, so the rig is not
    // moved twice by one frame's hooks.
    if (!_currentCameraInfo || _currentCameraInfo->UpdateType != phase) return;

    const CameraInfo& info = *_currentCameraInfo;
    const bool isFixed = phase == CameraUpdateType::Fixed;
    // The fixed phase takes the physics step and ignores the unscaled options.
    float followStep = isFixed ? App().Time().FixedStep() : FrameTime(info.IsUnscaleFollowTime);
    float lookStep = isFixed ? App().Time().FixedStep() : FrameTime(info.IsUnscaleLookTime);
    // Keeps a long frame from making the rig leap: with limits of 0 and 0.05, a frame of 0.2 s
    // counts as 0.05.
    if (info.ShouldClampDeltaTime) {
        followStep = info.ClampFollowDeltaTime.Clamp(followStep);
        lookStep = info.ClampLookDeltaTime.Clamp(lookStep);
    }
    // The product is the share of the remaining way covered now. A step of 0.02 at speed 5 covers
    // a tenth, so the rig slows as it nears its goal, and a speed of zero holds it still.
    SetPosition(Lerp(Position(), TargetPosition(), followStep * _currentFollowSpeed));
    SetRotation(Slerp(Rotation(), TargetRotation(), lookStep * _currentLookSpeed));
    // Comes last, so the jolt lands on top of the new position; the next update eases back from
    // there.
    UpdateShake();
}

void CameraController::UpdateShake() {
    CameraShakeInfo& shake = _currentShakeInfo;
    if (shake.Duration > 0) {
        Owner().SetLocalPosition(Owner().LocalPosition() + App().Random().InsideUnitSphere() * shake.Amount);
        const float delta = FrameTime(shake.IsUnscale);
        shake.Amount = std::max(shake.Amount - delta * shake.DecreaseFactor, 0.0f);
        shake.Duration -= delta;
    } else if (std::exchange(_isShake, false)) {
        // The callback is taken out before it runs, so it may start another shake without losing
        // that one's callback.
        Invoke(std::exchange(_shakeCallback, {}));
    }
}

}  // namespace knockabout
