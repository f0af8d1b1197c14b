#pragma once

#include <cmath>

namespace knockabout {

enum class ValueRoundType { Round = 0, RoundUp = 1, RoundDown = 2 };

namespace MathUtils {

/// `Round` takes halves to the even neighbour.
inline int RoundToInt(float value, ValueRoundType roundType = ValueRoundType::Round) {
    if (roundType == ValueRoundType::RoundUp) value = std::ceil(value);
    if (roundType == ValueRoundType::RoundDown) value = std::floor(value);
    return static_cast<int>(std::lrint(value));
}

}  // namespace MathUtils

}  // namespace knockabout
