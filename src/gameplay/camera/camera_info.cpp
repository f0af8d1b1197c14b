/*
 * Binds the camera presets' data to field names, so that a preset, its switch settings and a shake
 * can be filled in from outside the code. Each Describe pairs a name with a member and sets a
 * lower bound of zero on speeds and on most lengths of time. The functions keep no state and move
 * no camera. A preset holds its custom switch settings as one nested value, which has a Describe
 * of its own.
 */
#include "gameplay/camera/camera_info.h"

#include "engine/fields/fields.h"

namespace knockabout {

void CameraCustomSwitchSettings::Describe(Fields<CameraCustomSwitchSettings>& fields) {
    using Self = CameraCustomSwitchSettings;
    fields.Add("prevCameraTypes", &Self::PrevCameraTypes);
    // Zero, the member's default, passes the bound here and on the two speeds below.
    fields.Add("switchDuration", &Self::SwitchDuration).AtLeast(0);  // Seconds.
    fields.Add("switchFollowSpeed", &Self::SwitchFollowSpeed).AtLeast(0);
    fields.Add("switchLookSpeed", &Self::SwitchLookSpeed).AtLeast(0);
}

void CameraShakeInfo::Describe(Fields<CameraShakeInfo>& fields) {
    fields.Add("duration", &CameraShakeInfo::Duration);              // Seconds.
    fields.Add("amount", &CameraShakeInfo::Amount).AtLeast(0);       // Metres.
    // By that unit an amount of 0.1 with a factor of 0.5 is used up after 0.2 s. A factor of 0, as
    // in Default(), takes nothing off.
    fields.Add("decreaseFactor", &CameraShakeInfo::DecreaseFactor);  // Metres lost each second.
    fields.Add("isUnscale", &CameraShakeInfo::IsUnscale);
}

void CameraInfo::Describe(Fields<CameraInfo>& fields) {
    // Free text as far as this binding goes; the constants in CameraTypes hold the spellings that
    // the code uses.
    fields.Add("type", &CameraInfo::Type);
    fields.Add("positionOffset", &CameraInfo::PositionOffset);       // From the target, in metres.
    fields.Add("angle", &CameraInfo::Angle);                         // Degrees.
    fields.Add("followSpeed", &CameraInfo::FollowSpeed).AtLeast(0);  // How fast the gap closes, per second.
    fields.Add("lookSpeed", &CameraInfo::LookSpeed).AtLeast(0);
    fields.Add("switchDuration", &CameraInfo::SwitchDuration).AtLeast(0);  // Seconds.
    fields.Add("switchAxis", &CameraInfo::SwitchAxis);
    fields.Add("switchSettings", &CameraInfo::SwitchSettings);
    fields.Add("switchPositionCurve", &CameraInfo::SwitchPositionCurve);
    fields.Add("switchRotationCurve", &CameraInfo::SwitchRotationCurve);
    fields.Add("useUnscaledSwitch", &CameraInfo::UseUnscaledSwitch);
    fields.Add("smoothSpeedsChangeDurationAfterSwitch", &CameraInfo::SmoothSpeedsChangeDurationAfterSwitch).AtLeast(0);
    fields.Add("smoothSpeedsChangeCurve", &CameraInfo::SmoothSpeedsChangeCurve);
    fields.Add("useGlobal", &CameraInfo::UseGlobal);
    fields.Add("isUnscaleFollowTime", &CameraInfo::IsUnscaleFollowTime);
    fields.Add("isUnscaleLookTime", &CameraInfo::IsUnscaleLookTime);
    fields.Add("isOrtographic", &CameraInfo::IsOrtographic);
    fields.Add("updateType", &CameraInfo::UpdateType);
    fields.Add("shouldClampDeltaTime", &CameraInfo::ShouldClampDeltaTime);
    // Following and looking have a range each but share the one switch above, which is off by
    // default.
    fields.Add("clampFollowDeltaTime", &CameraInfo::ClampFollowDeltaTime);  // Seconds.
    fields.Add("clampLookDeltaTime", &CameraInfo::ClampLookDeltaTime);
}

}  // namespace knockabout
