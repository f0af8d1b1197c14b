/*
 * Changes case one character at a time through the C library's wide-character functions, reading
 * and writing UTF-8 with the Utf8 helpers.
 */
#include "engine/text/unicode.h"

#include <clocale>
#include <cwctype>

#include "engine/text/utf8.h"

namespace knockabout {
namespace {

/// The C library's Unicode tables, whatever locale the process runs in.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // Without a C.UTF-8 locale, the plain C one still converts ASCII letters.
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

std::string Convert(std::string_view text, wint_t (*convert)(wint_t, locale_t)) {
    std::string result;
    while (!text.empty()) {
        if (const auto character = Utf8::TryPopFront(text)) {
            Utf8::Append(result, convert(*character, UnicodeLocale()));
        } else {
            // TryPopFront took nothing, so one byte must go here or the loop would never end.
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

}  // namespace knockabout
