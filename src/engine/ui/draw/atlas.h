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
};

/// Packs sprites and glyphs side by side into a few large textures, so that a whole screen is one draw call.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int MaxPictureSize = PageSize - 8;

    AtlasRegion Add(const Bitmap& picture);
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
