/*
 * Builds a signed distance field in two steps. Distances along each row come first, at full size;
 * then each pixel of the smaller field searches only its own column and combines those row
 * distances with the vertical ones.
 */
#include "engine/ui/font/distance_field.h"

#include <algorithm>
#include <cmath>

namespace knockabout {
namespace {

/// For every pixel of a padded copy of a shape, how far along its row the nearest pixel of the other kind (inside or
/// outside) is. Negative outside the shape.
std::vector<int> RowDistances(const GreyBitmap& coverage, int width, int height, int padding) {
    // One more than the reach, so a pixel with nothing near it ends up clamped to 0 or 255.
    const int far = padding + 1;
    std::vector<int> distances(static_cast<size_t>(width) * height, -far);
    for (int y = 0; y < coverage.Height; ++y) {
        int* row = &distances[(y + padding) * width];
        const uint8_t* source = &coverage.Pixels[y * coverage.Width];
        for (int x = 0; x < coverage.Width; ++x) row[x + padding] = source[x] >= 128 ? far : -far;

        // One sweep each way; the shorter distance wins and the sign never changes. Outside,
        // outside, inside, inside, inside, outside becomes -2, -1, 1, 2, 1, -1.
        for (const int step : {1, -1}) {
            int run = far;
            for (int x = step > 0 ? 1 : width - 2; x >= 0 && x < width; x += step) {
                const bool isInside = row[x] > 0;
                run = isInside == (row[x - step] > 0) ? run + 1 : 1;
                if (run < std::abs(row[x])) row[x] = isInside ? run : -run;
            }
        }
    }
    return distances;
}

}  // namespace

GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int shrink, int spread) {
    GreyBitmap field{(coverage.Width + shrink - 1) / shrink + 2 * spread,
                     (coverage.Height + shrink - 1) / shrink + 2 * spread};
    const int reach = spread * shrink;
    const int width = field.Width * shrink;
    const int height = field.Height * shrink;
    const std::vector<int> rowDistances = RowDistances(coverage, width, height, reach);
    const int* rows = rowDistances.data();

    field.Pixels.reserve(static_cast<size_t>(field.Width) * field.Height);
    for (int y = shrink / 2; y < height; y += shrink) {
        for (int x = shrink / 2; x < width; x += shrink) {
            const int own = rows[y * width + x];
            int nearestSquared = own * own;
            // Rows further off than the best distance so far cannot improve it.
            for (int dy = 1; dy * dy < nearestSquared; ++dy) {
                for (int otherY = y - dy; otherY <= y + dy; otherY += 2 * dy) {
                    if (otherY < 0 || otherY >= height) continue;
                    const int other = rows[otherY * width + x];
                    // A pixel of the other kind in this column is itself the target. Otherwise its
                    // row distance is the other leg: 3 rows off and 4 along give 25.
                    const int squared = dy * dy + ((other > 0) == (own > 0) ? other * other : 0);
                    if (squared < nearestSquared) nearestSquared = squared;
                }
            }
            // The edge runs between two pixel centres.
            const float distance = (std::sqrt(static_cast<float>(nearestSquared)) - 0.5f) / static_cast<float>(reach);
            // With a reach of 60, pixels touching the edge are 0.5 away and get 129 inside and 126
            // outside.
            const float value = 128 + 127.5f * (own > 0 ? distance : -distance);
            field.Pixels.push_back(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
        }
    }
    return field;
}

}  // namespace knockabout
