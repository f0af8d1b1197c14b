#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"

namespace knockabout::ColorUtils {

/// Rounds up.
int ToHashValue(float value);
/// The channels from 0 to 255, such as "255_128_0_255".
std::string Hash(const Color& color);
/// The same digits in a row, read as a number; one that is too long wraps round.
std::uint32_t HashInt(const Color& color);

}  // namespace knockabout::ColorUtils
