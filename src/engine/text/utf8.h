#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace knockabout::Utf8 {

/// Takes the first character off a non-empty text; takes nothing when it does not start with a whole one.
std::optional<char32_t> TryPopFront(std::string_view& text);
/// The same, but a broken sequence reads as U+FFFD and costs one byte.
char32_t PopFront(std::string_view& text);

/// Removes the last character, if there is one.
void PopBack(std::string& text);

void Append(std::string& text, char32_t character);

}  // namespace knockabout::Utf8
