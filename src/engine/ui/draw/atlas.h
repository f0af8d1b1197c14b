#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace knockabout {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int Page = 0;
    glm::vec2 BottomLeftUv{0};
    glm::vec2 TopRightUv{0};

    /// A rectangle of the picture, in shares from its bottom left.
    AtlasRegion Part(glm::vec2 from, glm::vec2 to) const {
        return {Page, glm::mix(BottomLeftUv, TopRightUv, from), glm::mix(BottomLeftUv, TopRightUv, to)};
    }
};

/// Packs sprites and glyphs side by side into a few large textures, so that a whole screen is one draw call.
class Atlas {
public:
    static constexpr int PageSize = 2048;

    /// The picture must be smaller than a page.
    AtlasRegion Add(const Bitmap& picture);
    /// Makes the first page, if there is none.
    void Reserve();
    /// Gives up every region.
    void Clear();

    int PageCount() const { return static_cast<int>(_pages.size()); }
    void Bind(int page) const { _pages[page].Bind(); }

private:
    /// A row of pictures of about one height, filled from the left.
    struct Shelf {
        int Page;
        glm::ivec2 Next;
        int Height;
    };

    Shelf& ShelfFor(glm::ivec2 size);

    std::vector<gl::Texture> _pages;
    std::vector<Shelf> _shelves;
};

}  // namespace knockabout
