/*
 * Turns a colour into text made of its four channels, and into a number by reading the digits of
 * that text.
 */
#include "framework/core/utils/color_utils.h"

#include <fmt/format.h>

#include "framework/core/utils/math_utils.h"

namespace knockabout::ColorUtils {

int ToHashValue(float value) {
    return MathUtils::RoundToInt(value, ValueRoundType::RoundUp);
}

std::string Hash(const Color& color) {
    // A channel of 0.5 becomes 127.5 here and is then rounded up to 128.
    const Color bytes = color * 255;
    return fmt::format("{}_{}_{}_{}", ToHashValue(bytes.R), ToHashValue(bytes.G), ToHashValue(bytes.B),
                       ToHashValue(bytes.A));
}

std::uint32_t HashInt(const Color& color) {
    std::uint32_t number = 0;
    for (const char digit : Hash(color)) {
        // Skipping the separators lets different colours share a number: "1_23_0_255" and
        // "12_3_0_255" both give 1230255.
        if (digit >= '0' && digit <= '9') number = number * 10 + (digit - '0');
    }
    return number;
}

}  // namespace knockabout::ColorUtils
