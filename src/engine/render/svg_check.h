#pragma once

#include <string>
#include <string_view>

namespace knockabout {

/// Throws an `InvalidLine` for what the rasteriser would leave out without a word: an element that it does not know,
/// one that is never closed, and a path that it cannot follow.
void CheckSvg(std::string_view svg);

}  // namespace knockabout
