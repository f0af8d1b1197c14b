#pragma once

#include <string>
#include <string_view>

namespace knockabout::Utf8 {

/// Takes the first character off a non-empty text. A broken sequence reads as U+FFFD and costs one byte.
char32_t PopFront(std::string_view& text);

/// Removes the last character, if there is one.
void PopBack(std::string& text);

void Append(std::string& text, char32_t character);

}  // namespace knockabout::Utf8
