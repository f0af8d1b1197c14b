#pragma once

#include <algorithm>
#include <limits>

namespace knockabout {

/// The nearest `int`: a fortune that outgrows its 32 bits stays a fortune instead of turning into a debt.
template <class Wide>
int Saturate(Wide value) {
    return static_cast<int>(std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace knockabout
