#pragma once

#include <string>
#include <string_view>

namespace knockabout {

namespace StringUtils {

inline constexpr std::string_view SnakeCaseSeparator = "_";

/// "FinishWinScreen" becomes "finish_win_screen", and "UIButton" "ui_button". Analytics and the ad placements know
/// the screens by these names.
std::string ToSnakeCase(const std::string& text);

}  // namespace StringUtils

namespace PathUtils {

/// Empty for a path that has no extension.
std::string RemovePathExtension(std::string_view path);

}  // namespace PathUtils

}  // namespace knockabout
