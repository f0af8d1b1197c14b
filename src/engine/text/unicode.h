#pragma once

#include <string>
#include <string_view>

namespace knockabout {

/// Case conversion of UTF-8 text, the same in every locale. Bytes that are not UTF-8 pass through unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace knockabout
