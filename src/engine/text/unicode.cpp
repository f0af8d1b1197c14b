#include "engine/text/unicode.h"

#include <bit>
#include <clocale>
#include <cwctype>
#include <optional>

namespace knockabout {
namespace {

/// Takes one character off the front of `text`; takes nothing when it does not start with a whole one.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length > 4 || length > text.size()) return std::nullopt;

    char32_t character = lead & (0x7FU >> ones);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3f);
    }
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < smallestOfLength[length]) return std::nullopt;
    text.remove_prefix(length);
    return character;
}

/// The C library's Unicode tables, whatever locale the process runs in.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

std::string Convert(std::string_view text, wint_t (*convert)(wint_t, locale_t)) {
    std::string result;
    while (!text.empty()) {
        if (const auto character = TakeCharacter(text)) {
            AppendUtf8(result, convert(*character, UnicodeLocale()));
        } else {
            result += text[0];
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return Convert(text, towupper_l);
}

std::string ToLower(std::string_view text) {
    return Convert(text, towlower_l);
}

void AppendUtf8(std::string& text, char32_t character) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr unsigned leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[trailing] | character >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
}

}  // namespace knockabout
