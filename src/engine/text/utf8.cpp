/*
 * Reads and writes UTF-8 by the bits of the lead byte. TryPopFront does the strict decoding,
 * PopFront builds on it for callers that must always move forward, and PopBack and Append edit the
 * end of a string.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace knockabout::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<char32_t> TryPopFront(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The count of leading ones is the sequence length, save that ASCII has none and a single one
    // marks a continuation byte. For C3 A9 it is 2: the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length > 4 || length > text.size()) return std::nullopt;

    char32_t character = lead & (0x7FU >> ones);
    for (const char byte : text.substr(1, length - 1)) {
        if (!IsContinuation(byte)) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (character < SmallestOfLength[length] || character > LastCharacter) return std::nullopt;
    text.remove_prefix(length);
    return character;
}

char32_t PopFront(std::string_view& text) {
    if (const std::optional<char32_t> character = TryPopFront(text)) return *character;
    text.remove_prefix(1);
    return Replacement;
}

void PopBack(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!IsContinuation(last)) return;
    }
}

void Append(std::string& text, char32_t character) {
    constexpr unsigned Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC needs two continuations and becomes E2 82 AC.
    const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(Leads[continuations] | character >> (6 * continuations));
    for (int i = continuations - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

}  // namespace knockabout::Utf8
