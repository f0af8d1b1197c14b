#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace knockabout {

/// A number or a text that fills a placeholder.
class FormatArgument {
public:
    FormatArgument(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArgument(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(const char* value) : _value(std::string(value)) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(std::string value) : _value(std::move(value)) {}

    /// `pattern` is what follows a placeholder's colon. Texts ignore it.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string> _value;
};

/// Fills the numbered placeholders of an authored text: "Level {0}", "{0:0.} fps", "{1:N0}".
///
/// A number's pattern is "N" (with thousands separators) or "F" followed by the count of decimals, or a picture in
/// which "0" is a digit that always shows and "#" one that shows when needed. "{{" and "}}" are literal braces. A
/// placeholder that is malformed or has no argument shows as written.
std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
    return FormatTextWith(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace knockabout
