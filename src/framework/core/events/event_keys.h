#pragma once

namespace knockabout {

/// What animations announce on the event bus.
namespace AnimationEventKeys {
/// The curtain covers the screen.
inline constexpr char CommonTransitionAnimationShowed[] = "CommonTransitionAnimationShowed";
inline constexpr char FatalityFinish[] = "FatalityFinish";
}  // namespace AnimationEventKeys

/// What the fight's touch area tells the input reader.
namespace EventKeys {
inline constexpr char GameDefaultInputDown[] = "GameDefaultInputDown";
inline constexpr char GameDefaultInputUp[] = "GameDefaultInputUp";
}  // namespace EventKeys

}  // namespace knockabout
