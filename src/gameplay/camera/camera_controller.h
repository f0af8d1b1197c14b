#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/singletons/lifecycle.h"
#include "gameplay/camera/camera_info.h"
#include "gameplay/camera/tween_info.h"

namespace knockabout {

class Camera;

/// The rig that carries a camera: it follows a target, and glides between named presets.
class CameraController final : public Component, public IFullInititable {
public:
    static void Describe(Fields<CameraController>& fields);
    void FillDefaults() override;

    void Initialize() override {}
    /// Ends the switches under way where they are.
    void Dispose() override;

    Camera& CurrentCamera() const;
    /// None until a preset has been selected; the rig stands still until then.
    const CameraInfo* CurrentCameraInfo() const { return _currentCameraInfo ? &*_currentCameraInfo : nullptr; }

    /// Selects the first preset of that type; if there is none, nothing happens and no callback runs.
    void SetNewCameraInfo(std::string_view type, Callback switchCallback = {}, Callback setupCallback = {},
                          bool isForce = false);
    /// `setupCallback` runs once the adjustments below have been reset, `switchCallback` when the switch is over. A
    /// forced switch takes no time, but the rig still travels to its new place unless `Refresh` follows.
    void SetNewCameraInfo(const CameraInfo& info, Callback switchCallback = {}, Callback setupCallback = {},
                          bool isForce = false);
    /// Puts the rig where its preset wants it, at once.
    void Refresh();

    /// In the world or on its parent, as the preset says.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);

    SceneObject* CurrentTarget() const { return _currentTarget; }
    /// The rig keeps its present place, and follows the new target from there.
    void SetCurrentTarget(SceneObject* target);
    Vector3 CurrentTargetPosition() const;

    // Adjustments on top of the preset.
    SceneObject* CurrentLookTarget() const { return _currentLookTarget; }
    void SetCurrentLookTarget(SceneObject* target) { _currentLookTarget = target; }
    /// Whether it looks the way the look target does, instead of at it.
    bool UseLookForward() const { return _useLookForward; }
    void SetUseLookForward(bool useLookForward) { _useLookForward = useLookForward; }
    Vector3 AdditionalRotationOffset() const { return _additionalRotationOffset; }
    void SetAdditionalRotationOffset(Vector3 degrees) { _additionalRotationOffset = degrees; }
    VectorAxis CurrentControlledPositionAxis() const { return _currentControlledPositionAxis; }
    void SetCurrentControlledPositionAxis(VectorAxis axis) { _currentControlledPositionAxis = axis; }
    VectorAxis CurrentControlledRotationAxis() const { return _currentControlledRotationAxis; }
    void SetCurrentControlledRotationAxis(VectorAxis axis) { _currentControlledRotationAxis = axis; }
    Vector3 AdditionalPositionOffsetVector() const { return _additionalPositionOffsetVector; }
    void SetAdditionalPositionOffsetVector(Vector3 offset) { _additionalPositionOffsetVector = offset; }
    /// How far the camera backs away along its view.
    float AdditionalPositionOffset() const { return _additionalOffset; }
    void SetAdditionalPositionOffset(float offset);
    /// Keeps the rig behind the target, whichever way that turns.
    void SetUseTargetForwardForPosition(bool useTargetForward);

    /// The orthographic size, or else the field of view.
    float CameraSize() const;
    void SetCameraSize(float size);
    void SwitchSize(const TweenInfo& info, Callback callback = {}, bool isForce = false);

    void Shake(Callback callback = {}) { Shake(_defaultShakeInfo, std::move(callback)); }
    void Shake(const CameraShakeInfo& shakeInfo, Callback callback = {});

    void OnCreate() override;
    void OnPhysicsStep() override { UpdateCamera(CameraUpdateType::Fixed); }
    void OnFrame() override { UpdateCamera(CameraUpdateType::Default); }
    void OnLateFrame() override { UpdateCamera(CameraUpdateType::Late); }

private:
    bool UsesGlobal() const { return !_currentCameraInfo || _currentCameraInfo->UseGlobal; }
    Vector3 CalculatePositionOffset(Vector3 offset, VectorAxis axis = VectorAxis::All) const;
    Vector3 TargetPosition() const;
    Quaternion TargetRotationOffset() const;
    Quaternion TargetRotation() const;

    void ResetDefault();
    void ApplyNewSettings(bool isForce, Callback switchCallback, const Callback& setupCallback);
    void StopSwitch();
    void StartSwitchTweens(float duration);
    void CompleteSwitch();
    void UsePresetSpeeds();
    void UpdateCamera(CameraUpdateType phase);
    void UpdateShake();

    bool _shouldSetupOnCreate = true;
    std::string _defaultCameraType;
    bool _shouldSetNewInfoInUpdate = false;
    Ref<SceneObject> _defaultTarget;
    Ref<SceneObject> _defaultLookTarget;
    VectorAxis _defaultControlPositionAxis = VectorAxis::All;
    VectorAxis _defaultControlRotationAxis = VectorAxis::All;
    std::vector<CameraInfo> _cameraInfos;
    Ref<Camera> _currentCamera;
    float _lookTargetCorrectionOffset = 0.001f;
    CameraShakeInfo _defaultShakeInfo = CameraShakeInfo::Default();
    bool _shouldFocusOnTarget = false;

    std::optional<CameraInfo> _currentCameraInfo;
    std::optional<std::string> _prevCameraType;
    Ref<SceneObject> _currentTarget;
    Vector3 _targetPositionOffset{0};
    Quaternion _targetRotationOffset = NoRotation;
    float _currentFollowSpeed = 0;
    float _currentLookSpeed = 0;

    Ref<SceneObject> _currentLookTarget;
    bool _useLookForward = false;
    bool _useTargetForwardForPosition = false;
    Vector3 _additionalRotationOffset{0};
    Vector3 _additionalPositionOffsetVector{0};
    Vector3 _additionalForwardOffsetVector{0};
    float _additionalOffset = 0;
    VectorAxis _currentControlledPositionAxis = VectorAxis::All;
    VectorAxis _currentControlledRotationAxis = VectorAxis::All;

    RoutineHandle _switchRoutine;
    Tween _switchPositionTweener;
    Tween _switchRotationTweener;
    Tween _switchSpeedsTweener;
    Tween _switchSizeTweener;

    CameraShakeInfo _currentShakeInfo;
    Callback _shakeCallback;
    bool _isShake = false;
};

}  // namespace knockabout
