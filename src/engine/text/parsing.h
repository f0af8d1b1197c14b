#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace knockabout {

/// The number that the whole text spells, in any locale. A whole number may be given its base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Returns the text before the first `separator`, and leaves what follows it. Without one it takes everything.
inline std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::size_t end = text.find(separator);
    const std::string_view head = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return head;
}

}  // namespace knockabout
