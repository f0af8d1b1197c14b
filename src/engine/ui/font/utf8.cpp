/*
 * Converts between UTF-8 bytes and code points at either end of a text, relying on continuation
 * bytes having 10 as their top bits.
 */
#include "engine/ui/font/utf8.h"

#include <bit>

namespace knockabout::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t PopFront(std::string_view& text) {
    const std::string_view whole = text;
    const auto lead = static_cast<unsigned char>(whole.front());
    // The count of leading one bits is the sequence's length: 0 for ASCII, 1 for a stray
    // continuation byte, 2 to 4 for a real lead.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > whole.size()) return Replacement;

    // The mask keeps the lead's payload. For E2 82 AC, the length is 3, the lead gives 2, and the
    // two steps give 0x82 and then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : whole.substr(1, length - 1)) {
        if (!IsContinuation(byte)) return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    return character <= 0x10FFFF ? character : Replacement;
}

void PopBack(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!IsContinuation(last)) return;
    }
}

void Append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int continuations = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The low byte of the shifted constant is the lead's marker: 0xC0, 0xE0 or 0xF0 for one, two
    // or three continuations.
    text += static_cast<char>(0xFF80 >> continuations | character >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace knockabout::Utf8
