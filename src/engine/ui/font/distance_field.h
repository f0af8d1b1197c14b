#pragma once

#include <cstdint>
#include <vector>

namespace knockabout {

/// One byte for each pixel, rows from the top.
struct GreyBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

/// Turns a shape's coverage into distances from its edge, `shrink` times smaller and with `spread` pixels added all
/// round. 128 lies on the edge; 0 and 255 lie `spread` pixels outside and inside it.
GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int shrink, int spread);

}  // namespace knockabout
