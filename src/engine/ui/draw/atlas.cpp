/*
 * Packs pictures onto square pages in shelves, rows of a fixed height that fill from left to
 * right. Add pads the picture, finds or opens a shelf, uploads it there and moves the shelf's free
 * end on by the padded width. Shelves name their page by index, so both lists are cleared
 * together.
 */
#include "engine/ui/draw/atlas.h"

#include <algorithm>

namespace knockabout {
namespace {

constexpr int Gutter = 2;

/// Repeats the outermost pixels, so that filtering never reaches a neighbour.
Bitmap WithGutter(const Bitmap& picture) {
    Bitmap padded{picture.Size + 2 * Gutter};
    padded.Pixels.reserve(static_cast<size_t>(padded.Size.x) * padded.Size.y);
    for (int y = -Gutter; y < picture.Size.y + Gutter; ++y) {
        // Rows above and below the picture repeat its first and last; it needs at least one pixel
        // each way.
        const auto row = picture.Pixels.begin() + std::clamp(y, 0, picture.Size.y - 1) * picture.Size.x;
        padded.Pixels.insert(padded.Pixels.end(), Gutter, row[0]);
        padded.Pixels.insert(padded.Pixels.end(), row, row + picture.Size.x);
        padded.Pixels.insert(padded.Pixels.end(), Gutter, row[picture.Size.x - 1]);
    }
    return padded;
}

}  // namespace

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const Bitmap padded = WithGutter(picture);
    Shelf& shelf = ShelfFor(padded.Size);
    _pages[shelf.Page].UploadPart(padded, shelf.Next);
    const glm::vec2 topLeft = glm::vec2(shelf.Next + Gutter) / float{PageSize};
    const glm::vec2 bottomRight = topLeft + glm::vec2(picture.Size) / float{PageSize};
    shelf.Next.x += padded.Size.x;
    // The vertical values are swapped: the first corner is the bottom left, the second the top
    // right.
    return {shelf.Page, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

void Atlas::Reserve() {
    if (_pages.empty()) _pages.emplace_back().Upload({.Size = glm::ivec2(PageSize)});
}

void Atlas::Clear() {
    _pages.clear();
    _shelves.clear();
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    // Rounds up to a multiple of 16, so that similar heights share a shelf: 14 becomes 16, 17
    // becomes 32.
    const int height = std::min((size.y + 15) / 16 * 16, PageSize);
    for (Shelf& shelf : _shelves) {
        // At most half as high again, to limit waste: a height of 32 takes shelves of 32 or 48.
        const bool isSnug = shelf.Height >= height && shelf.Height <= height * 3 / 2;
        if (isSnug && shelf.Next.x + size.x <= PageSize) return shelf;
    }

    Reserve();
    // A new shelf goes below the latest one; older shelves still take pictures that fit.
    int top = _shelves.empty() ? 0 : _shelves.back().Next.y + _shelves.back().Height;
    if (top + height > PageSize) {
        _pages.emplace_back().Upload({.Size = glm::ivec2(PageSize)});
        top = 0;
    }
    return _shelves.emplace_back(Shelf{PageCount() - 1, {0, top}, height});
}

}  // namespace knockabout
