/*
 * Fills the numbered placeholders of a text, working from left to right. FormatTextWith hands what
 * stands between two braces to Fill, which picks the argument by its index and passes whatever
 * follows the colon to ToString. For a number, ParsePattern turns that into a NumberPattern, and
 * FormatNumber lays out the digits by it. An empty optional carries a failure back to the caller,
 * which then falls back on plainer output.
 */
#include "engine/text/text_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/text/parsing.h"

namespace knockabout {
namespace {

constexpr std::size_t MaxDecimals = 15;

struct NumberPattern {
    std::size_t MinDigits = 1;
    std::size_t MinDecimals = 0;
    std::size_t Decimals = 0;
    bool IsGrouped = false;
};

std::optional<NumberPattern> ParsePattern(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == 'N' || text[0] == 'F') {
        const auto decimals = text.size() == 1 ? 2 : ParseNumber<std::size_t>(text.substr(1));
        if (!decimals || *decimals > MaxDecimals) return std::nullopt;
        return NumberPattern{.MinDecimals = *decimals, .Decimals = *decimals, .IsGrouped = text[0] == 'N'};
    }
    // Without a point the whole part is the entire text and the fraction is empty. A second point
    // lands in the fraction and is refused below.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    if (whole.find_first_not_of("0#,") != whole.npos || fraction.find_first_not_of("0#") != fraction.npos ||
        fraction.size() > MaxDecimals) {
        return std::nullopt;
    }
    return NumberPattern{.MinDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
                         .MinDecimals = static_cast<std::size_t>(std::ranges::count(fraction, '0')),
                         .Decimals = fraction.size(),
                         .IsGrouped = whole.find(',') != whole.npos};
}

// 1234.5 as N2 is scaled to 123450, the last two digits are split off as the fraction, and the
// result is 1,234.50.
std::string FormatNumber(double number, const NumberPattern& pattern) {
    // Halves round away from zero, as people expect of a score.
    const double scaled = std::round(std::abs(number) * std::pow(10.0, pattern.Decimals));
    // The width leaves at least one digit before the point: 0.05 with two decimals gives 005,
    // which splits into 0 and 05.
    std::string whole =
        fmt::format("{:0{}.0f}", scaled, std::max<std::size_t>(pattern.MinDigits, 1) + pattern.Decimals);
    std::string fraction = whole.substr(whole.size() - pattern.Decimals);
    whole.resize(whole.size() - pattern.Decimals);

    while (fraction.size() > pattern.MinDecimals && fraction.back() == '0') fraction.pop_back();
    for (std::size_t end = whole.size(); pattern.IsGrouped && end > 3; end -= 3) whole.insert(end - 3, 1, ',');
    // A number that rounds to zero loses its sign: -0.001 with two decimals is 0.00.
    return fmt::format("{}{}{}{}", number < 0 && scaled > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const auto index = ParseNumber<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return arguments[*index].ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
    return std::visit(
        [pattern]<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>) {
                const auto number = static_cast<double>(value);
                const auto parsed = ParsePattern(pattern);
                if (parsed && std::isfinite(number)) return FormatNumber(number, *parsed);
            }
            // Also reached by numbers that are infinite or NaN, or whose pattern is empty or
            // refused.
            return fmt::format("{}", value);
        },
        _value);
}

std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            // Drops one brace of the pair; the other is copied below, so {{0}} comes out as {0}.
            format.remove_prefix(1);
        } else if (const std::size_t close = format[0] == '{' ? format.find('}') : format.npos; close != format.npos) {
            if (const auto filled = Fill(format.substr(1, close - 1), arguments)) {
                text += *filled;
                format.remove_prefix(close + 1);
                continue;
            }
        }
        // Only the opening brace of a refused placeholder is copied, and the scan goes on right
        // after it: in "{x {0}" the {0} is still filled.
        text += format[0];
        format.remove_prefix(1);
    }
    return text;
}

}  // namespace knockabout
