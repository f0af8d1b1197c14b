#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace knockabout {

/// A picture in memory: RGBA bytes with premultiplied alpha, the top row first.
struct Bitmap {
    glm::ivec2 Size{0};
    std::vector<glm::u8vec4> Pixels;

    glm::u8vec4 At(int x, int y) const { return Pixels[y * Size.x + x]; }
};

/// Draws an SVG document at the largest size of its own proportions that fits `size`, or at the size it declares when
/// `size` is zero. None when the text is no SVG picture.
std::optional<Bitmap> RasterizeSvg(const std::string& svg, glm::ivec2 size = {0, 0});

/// The picture smoothly stretched to another size.
Bitmap Stretched(const Bitmap& bitmap, glm::ivec2 size);
/// Half as wide and high, but never under a pixel: each pixel is the mean of the two by two that it stands for.
Bitmap Halved(const Bitmap& bitmap);

/// Throws std::runtime_error when the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace knockabout
