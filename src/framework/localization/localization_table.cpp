/*
 * Turns the raw text of a table into a map and, separately, escaped text into the characters to
 * show. The map keeps texts as they were written; escapes are resolved when UnescapeText is called
 * on one of them. Bad input raises no error here: malformed lines are skipped and unknown escapes
 * stay as they are.
 */
#include "framework/localization/localization_table.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "engine/text/parsing.h"
#include "engine/text/utf8.h"

namespace knockabout {
namespace {

struct Escape {
    char32_t Character;
    /// Without the backslash.
    std::size_t Length;
};

// The first character is the letter x or u, so the size must exceed the number of digits. For
// "x41" the digits "41" give the character A and a length of 3.
std::optional<Escape> ReadHexadecimal(std::string_view escape, std::size_t digits) {
    if (escape.size() <= digits) return std::nullopt;
    const std::optional<std::uint32_t> code = ParseNumber<std::uint32_t>(escape.substr(1, digits), 16);
    // An empty optional compares as less than any number, so a failed parse is false here and is
    // caught by the next line. Halves of surrogate pairs are refused because they are not
    // characters that UTF-8 can encode.
    const bool isHalfOfPair = code >= 0xD800U && code <= 0xDFFFU;
    if (!code || isHalfOfPair) return std::nullopt;
    return Escape{*code, 1 + digits};
}

/// `escape` is the text after a backslash.
std::optional<Escape> ReadEscape(std::string_view escape) {
    if (escape.empty()) return std::nullopt;
    // std::ispunct is undefined for negative values, which a plain char can hold for bytes beyond
    // ASCII.
    const auto letter = static_cast<unsigned char>(escape[0]);
    if (letter == 'x') return ReadHexadecimal(escape, 2);
    if (letter == 'u') return ReadHexadecimal(escape, 4);

    // The two strings are matched by position: n is at index 4 in the first, and the line feed is
    // at index 4 in the second. A new escape needs an entry at the same place in both.
    constexpr std::string_view letters = "abefnrtv";
    constexpr std::u32string_view controls = U"\a\b\x1b\f\n\r\t\v";
    if (const std::size_t index = letters.find(escape[0]); index != letters.npos) return Escape{controls[index], 1};
    // Punctuation stands for itself, which is how a doubled backslash becomes a single one.
    if (letter == ' ' || std::ispunct(letter)) return Escape{letter, 1};
    return std::nullopt;
}

}  // namespace

LocalizationTable SplitTsvToDictionary(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

    LocalizationTable table;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        // Removes the line and one end character. The minimum covers a last line without one.
        // After "\r\n" the leftover "\n" reads as an empty line, which has no TAB and is skipped.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (std::ranges::count(line, '\t') != 1) continue;
        const std::size_t tab = line.find('\t');
        table[std::string(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return table;
}

// "level.format" passes. "level" has no dot, "3.5" does not start with a word of letters, and
// "level." has an empty word after its dot, so these three are refused.
bool LooksLikeKey(std::string_view text) {
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto isWordCharacter = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    const std::size_t firstDot = text.find('.');
    if (firstDot == 0 || firstDot == text.npos || !std::ranges::all_of(text.substr(0, firstDot), isLetter))
        return false;
    // Each dot is followed by a word.
    for (std::string_view rest = text.substr(firstDot); !rest.empty();) {
        rest.remove_prefix(1);
        const std::string_view word = rest.substr(0, rest.find('.'));
        if (word.empty() || !std::ranges::all_of(word, isWordCharacter)) return false;
        rest.remove_prefix(word.size());
    }
    return true;
}

std::string UnescapeText(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto escape = text[i] == '\\' ? ReadEscape(text.substr(i + 1)) : std::nullopt) {
            Utf8::Append(result, escape->Character);
            // The length leaves out the backslash, which the loop's own increment steps over. For
            // "\x41" that is 3 + 1 = 4 characters.
            i += escape->Length;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace knockabout
