#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "framework/core/utils/vector_utills.h"
#include "framework/core/values/min_max.h"

namespace knockabout {

/// The names of the rigs' presets.
namespace CameraTypes {
inline constexpr char Empty[] = "";
inline constexpr char DefaultCamera[] = "Default";
inline constexpr char Menu[] = "Menu";
inline constexpr char Game[] = "Game";
inline constexpr char Finish[] = "Finish";
inline constexpr char ShopSets[] = "ShopSets";
inline constexpr char ShopHairs[] = "ShopHairs";
inline constexpr char ShopGloves[] = "ShopGloves";
inline constexpr char ShopPremiumSets[] = "ShopPremiumSets";
}  // namespace CameraTypes

/// When a rig moves: with the frame, after it, or with every physics step.
enum class CameraUpdateType { Default = 0, Late = 1, Fixed = 2 };

/// Another way into a preset, for a rig that comes from one of the listed types.
struct CameraCustomSwitchSettings {
    static void Describe(Fields<CameraCustomSwitchSettings>& fields);

    std::vector<std::string> PrevCameraTypes;
    float SwitchDuration = 0;
    float SwitchFollowSpeed = 0;
    float SwitchLookSpeed = 0;
};

struct CameraShakeInfo {
    static void Describe(Fields<CameraShakeInfo>& fields);
    static constexpr CameraShakeInfo Default() { return {0.2f, 0.1f, 0, false}; }

    float Duration = 0;
    float Amount = 0;
    float DecreaseFactor = 0;
    bool IsUnscale = false;
};

/// One way for a rig to watch its target, and how it gets there.
struct CameraInfo {
    static void Describe(Fields<CameraInfo>& fields);

    std::string Type;
    Vector3 PositionOffset{0};
    Vector3 Angle{0};
    float FollowSpeed = 0;
    float LookSpeed = 0;
    float SwitchDuration = 0;
    VectorAxis SwitchAxis = VectorAxis::All;
    CameraCustomSwitchSettings SwitchSettings;
    Curve SwitchPositionCurve;
    Curve SwitchRotationCurve;
    bool UseUnscaledSwitch = false;
    float SmoothSpeedsChangeDurationAfterSwitch = 0;
    Curve SmoothSpeedsChangeCurve;
    bool UseGlobal = true;
    bool IsUnscaleFollowTime = true;
    bool IsUnscaleLookTime = true;
    bool IsOrtographic = false;
    CameraUpdateType UpdateType = CameraUpdateType::Late;
    bool ShouldClampDeltaTime = false;
    MinMaxFloat ClampFollowDeltaTime;
    MinMaxFloat ClampLookDeltaTime;
};

}  // namespace knockabout
