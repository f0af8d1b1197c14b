/*
 * Writes row values as text and reads them back through one template, instantiated at the end for
 * the four types it supports. Strings pass through untouched; the others go through a stream that
 * must use up the whole text.
 */
#include "debugmenu/value_text.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/log.h"
#include "engine/text/unicode.h"

namespace knockabout::Marketing {
namespace {

/// A whole number written with more digits than an `int` holds stops at the nearer end, as the balance does.
std::optional<int> BeyondInt(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For blanks alone the search finds nothing, and the minimum cuts the offset down to the size.
    // That leaves an empty view, which fails the digit test.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(blanks) + 1));
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    const bool isWhole = !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
    if (!isWhole) return std::nullopt;
    return isNegative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(int value) {
    return fmt::to_string(value);
}

std::string ToText(float value) {
    return fmt::to_string(value);
}

template <class T>
T FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        // `std::boolalpha` reads only "true" and "false", so lowering the case lets the "True" of
        // `ToText` through.
        std::istringstream stream(ToLower(text));
        T value{};
        // "12 " passes, while "12abc", or "1.5" read as an int, leaves characters over and is
        // rejected.
        if (stream >> std::boolalpha >> value && (stream >> std::ws).eof()) return value;
        if constexpr (std::is_same_v<T, int>) {
            if (const std::optional<int> limit = BeyondInt(text)) return *limit;
        }
        Log::Error("Can't parse value");
        return {};
    }
}

template bool FromText(const std::string&);
template int FromText(const std::string&);
template float FromText(const std::string&);
template std::string FromText(const std::string&);

}  // namespace knockabout::Marketing
