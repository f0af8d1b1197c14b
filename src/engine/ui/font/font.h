#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/font/distance_field.h"

namespace knockabout {

/// A character's picture as a distance field, so that one picture is crisp at every size and gives the outline too.
struct GlyphPicture {
    GreyBitmap Field;
    /// The picture's top left corner, in ems from the pen.
    glm::vec2 TopLeft{0};
};

/// The interface's typeface. All measures are in ems: multiply them by the text's size. Needs no graphics.
class Font {
public:
    static constexpr int FieldPixelsPerEm = 56;
    /// How far a glyph's field reaches beyond its edge, which is also the limit of weight and outline together.
    static constexpr int FieldSpread = 12;

    /// A character comes from the first file that has it. Throws when a file cannot be opened.
    explicit Font(const std::vector<std::string>& files);
    ~Font();

    float CapitalHeight() const { return _capitalHeight; }
    float Advance(char32_t character);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);
    /// Empty for a blank character.
    GlyphPicture Picture(char32_t character);
    /// Starts drawing the pictures of the characters of `text` on another thread, with files of its own, where each
    /// takes a good part of a millisecond. `Picture` takes them from there, waiting for one that is under way.
    void DrawAhead(std::string_view text);

private:
    struct Faces;
    struct Ahead;

    static std::unique_ptr<Faces> OpenFaces(const std::vector<std::string>& files);
    static GlyphPicture Draw(const Faces& faces, char32_t character);

    std::unique_ptr<Faces> _faces;
    std::vector<std::string> _files;
    std::unique_ptr<Ahead> _ahead;
    float _capitalHeight = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<uint64_t, float> _kernings;
};

}  // namespace knockabout
