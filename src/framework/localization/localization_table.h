#pragma once

#include <map>
#include <string>
#include <string_view>

namespace knockabout {

using LocalizationTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of a key, one TAB and a text. Any other line is ignored, and a later entry replaces an earlier one.
LocalizationTable SplitTsvToDictionary(std::string_view text);

/// Whether a text is shaped like a key, such as "level.format": lower-case words of letters, digits and underscores,
/// joined by dots, the first a word of letters.
bool LooksLikeKey(std::string_view text);

/// Resolves escapes such as "\n", "\x41", "\u00e9" and "\\". One that means nothing is left as written.
std::string UnescapeText(std::string_view text);

}  // namespace knockabout
