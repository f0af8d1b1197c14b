/*
 * Takes a picture's declared size and slicing margins from the SVG root element on loading, and
 * keeps the text itself. Pixels are made from that text only on request, at the size asked for.
 * World textures are uploaded on first use and kept, one that repeats and one that does not.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/render/svg_check.h"

namespace knockabout {
namespace {

// A power of two, so that rounding a side up to a power of two in WorldTexture never passes this
// limit.
constexpr float MaxTextureSide = 1024;

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    std::string root(svg.substr(start, svg.find('>', start) - start));
    std::ranges::replace_if(
        root, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');
    const size_t found = root.find(" " + attribute + "=");
    if (found == std::string::npos) return {};
    // Skips the space, the name, the equals sign and the opening quote. The min keeps substr from
    // throwing when the tag ends right there.
    std::istringstream text(root.substr(std::min(found + attribute.size() + 3, root.size())));
    text.imbue(std::locale::classic());
    std::vector<float> numbers;
    for (float number; text >> number;) numbers.push_back(number);
    return numbers;
}

}  // namespace

void Sprite::ReadFile(std::string bytes) {
    _svg = std::move(bytes);
    const std::vector<float> width = RootNumbers(_svg, "width");
    const std::vector<float> height = RootNumbers(_svg, "height");
    const std::vector<float> viewBox = RootNumbers(_svg, "viewBox");
    // A width and height win over a viewBox, whose last two numbers are its size: "0,0,64,32"
    // gives 64 by 32. With neither, the size stays 0 and is refused below.
    if (!width.empty() && !height.empty()) {
        _size = {width[0], height[0]};
    } else if (viewBox.size() == 4) {
        _size = {viewBox[2], viewBox[3]};
    }
    if (_size.x < 1 || _size.y < 1) RefuseField("", "not an SVG picture with a width and a height, or a viewBox");
    CheckSvg(_svg);

    const std::vector<float> border = RootNumbers(_svg, "data-border");
    if (border.size() == 1) {
        _border = Vector4(border[0]);
    } else if (border.size() == 4) {
        _border = {border[0], border[1], border[2], border[3]};
    } else if (!border.empty()) {
        RefuseField("data-border", "needs one number, or four: left, bottom, right, top");
    }
    // Opposite margins may meet but not overlap: a picture 64 wide takes 24 on the left with 40 on
    // the right, but not with 41.
    if (std::min({_border.x, _border.y, _border.z, _border.w}) < 0 || _border.x + _border.z > _size.x ||
        _border.y + _border.w > _size.y) {
        RefuseField("data-border", "does not fit in the picture");
    }
}

Bitmap Sprite::Rasterize(glm::ivec2 pixels) const {
    return RasterizeSvg(_svg, glm::max(pixels, 1)).value_or(Bitmap{{1, 1}, {glm::u8vec4(0)}});
}

const gl::Texture& Sprite::WorldTexture(bool repeats) const {
    gl::Texture& texture = repeats ? _repeating : _clamped;
    if (!texture) {
        // A software driver compiles its shaders anew for a texture whose sides are not powers of two.
        const glm::ivec2 size = glm::exp2(glm::ceil(glm::log2(glm::min(_size, MaxTextureSide))));
        // A picture of 100 by 300 gets a texture of 128 by 512. Rasterize keeps the proportions,
        // so its result must still be stretched to fill both sides.
        texture.Upload(Stretched(Rasterize(size), size), {.HasMipmaps = true, .Repeats = repeats});
    }
    return texture;
}

}  // namespace knockabout
