#pragma once

/// What the catalogue may call a level.
namespace knockabout::LevelTypes {

inline constexpr char Normal[] = "Normal";
inline constexpr char Bonus[] = "Bonus";
inline constexpr char Boss[] = "Boss";
inline constexpr char Start[] = "Start";
inline constexpr char Finish[] = "Finish";

}  // namespace knockabout::LevelTypes
