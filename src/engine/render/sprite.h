#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace knockabout {

/// A picture from an ".svg" file, for the interface, for particles and as a material's texture.
class Sprite final : public RawAsset {
public:
    void ReadFile(std::string bytes) override;

    /// The size that the file declares.
    Vector2 Size() const { return _size; }
    /// The left, bottom, right and top margins that keep their size when the picture is sliced. The file gives one
    /// number or four on its root: `data-border="24 32 24 24"`.
    Vector4 Border() const { return _border; }

    /// At the largest size of its own proportions that fits `pixels`.
    Bitmap Rasterize(glm::ivec2 pixels) const;
    /// The picture at about its declared size, for use in the world. Needs a display.
    const gl::Texture& WorldTexture(bool repeats) const;

private:
    std::string _svg;
    Vector2 _size{0};
    Vector4 _border{0};
    mutable gl::Texture _clamped;
    mutable gl::Texture _repeating;
};

}  // namespace knockabout
