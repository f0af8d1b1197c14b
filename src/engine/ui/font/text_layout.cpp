/*
 * Walks the text once and gives each character from the space upwards a pen position measured from
 * its line's start. `lineStart` and `wordStart` are indexes into `_glyphs`; when a character
 * passes the limit, the word it belongs to moves to a new line and is shifted back to zero.
 * `AddLine` stores only a range of glyphs and its width.
 */
#include "engine/ui/font/text_layout.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "engine/ui/font/font.h"

namespace knockabout {
namespace {

/// A text given exactly its own width must not wrap over a rounding error.
constexpr float Slack = 0.001f;

}  // namespace

void TextLayout::Arrange(Font& font, std::string_view text, float letterSpacing, float maxWidth) {
    _glyphs.clear();
    _lines.clear();
    _width = 0;
    _hasCutWord = false;

    size_t lineStart = 0;
    size_t wordStart = 0;
    while (!text.empty()) {
        const char32_t character = Utf8::PopFront(text);
        if (character == '\n') {
            AddLine(lineStart, _glyphs.size());
            lineStart = wordStart = _glyphs.size();
        }
        if (character < ' ') continue;

        const size_t index = _glyphs.size();
        Glyph glyph{character, 0, font.Advance(character)};
        if (index > lineStart) {
            const Glyph& previous = _glyphs.back();
            glyph.X = previous.X + previous.Advance + font.Kerning(previous.Character, character) + letterSpacing;
        }
        _glyphs.push_back(glyph);
        if (character == ' ') {
            wordStart = index + 1;
            continue;
        }

        // This can run twice for one character: first the word moves down, then, if it is still
        // too long, it is cut before this character. The first character of a line stays however
        // narrow the limit is, which ends the loop.
        while (index > lineStart && _glyphs[index].X + glyph.Advance > maxWidth + Slack) {
            if (wordStart == lineStart) {
                wordStart = index;
                _hasCutWord = true;
            }
            // Spaces at the break stay in `_glyphs` but fall outside the line's range and width.
            size_t end = wordStart;
            while (end > lineStart && _glyphs[end - 1].Character == ' ') --end;
            AddLine(lineStart, end);
            lineStart = wordStart;
            const float shift = _glyphs[lineStart].X;
            for (Glyph& moved : std::span(_glyphs).subspan(lineStart)) moved.X -= shift;
        }
    }
    // This runs for an empty text too, so there is at least one line, and a trailing line feed
    // leaves an empty last one.
    AddLine(lineStart, _glyphs.size());
}

void TextLayout::AddLine(size_t first, size_t end) {
    const float width = end > first ? _glyphs[end - 1].X + _glyphs[end - 1].Advance : 0;
    _lines.push_back({first, end - first, width});
    _width = std::max(_width, width);
}

}  // namespace knockabout
