#pragma once

#include "engine/core/enums.h"

namespace knockabout {

/// One bit for each body part; attacks choose the parts that hit with a mask of them.
enum class CharacterPartType {
    None = 0,
    Root = 1,
    Body = 2,
    Head = 4,
    UpArmR = 8,
    LowArmR = 16,
    HandR = 32,
    UpArmL = 64,
    LowArmL = 128,
    HandL = 256,
    UpLegR = 512,
    LowLegR = 1024,
    FootR = 2048,
    UpLegL = 4096,
    LowLegL = 8192,
    FootL = 16384,
};
template <>
inline constexpr bool IsFlagSet<CharacterPartType> = true;

}  // namespace knockabout
