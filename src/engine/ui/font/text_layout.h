#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace knockabout {

class Font;

/// Breaks a text into lines and places its characters along them. All measures are in ems.
class TextLayout {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    struct Glyph {
        char32_t Character;
        /// The pen's distance from the start of the line.
        float X;
        float Advance;
    };

    struct Line {
        size_t First;
        size_t Count;
        float Width;
    };

    /// Lines end at line feeds, and at spaces where they would grow past `maxWidth`. A word that is too long for a
    /// line of its own is cut.
    void Arrange(Font& font, std::string_view text, float letterSpacing, float maxWidth = Unlimited);

    std::span<const Line> Lines() const { return _lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const {
        return std::span(_glyphs).subspan(line.First, line.Count);
    }
    /// The width of the widest line.
    float Width() const { return _width; }
    bool HasCutWord() const { return _hasCutWord; }

private:
    void AddLine(size_t first, size_t end);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    float _width = 0;
    bool _hasCutWord = false;
};

}  // namespace knockabout
