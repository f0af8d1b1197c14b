#pragma once

#include "engine/render/gl/objects.h"

namespace knockabout::gl {

/// The square depth picture that the sun takes of the scene.
class ShadowMap {
public:
    /// Texels at each edge that are never drawn on, so that whatever lies beyond the map is in the sun.
    static constexpr int Margin = 2;

    /// Makes the map, cleared to "no shadow", the target of drawing.
    void Begin(int size);
    /// Goes back to drawing on the display, and binds the map for reading.
    void End(int unit) const;
    explicit operator bool() const { return static_cast<bool>(_texture); }

private:
    Name _texture;
    Name _framebuffer;
    int _size = 0;
};

}  // namespace knockabout::gl
