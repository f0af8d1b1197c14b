#pragma once

#include "engine/core/math.h"

namespace knockabout {

class ContentValue;

/// Room kept inside a rectangle. In content: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Edges {
    Vector2 LeftBottom{0};
    Vector2 RightTop{0};

    Vector2 Total() const { return LeftBottom + RightTop; }
    Rect Inside(const Rect& rect) const { return {rect.Position + LeftBottom, rect.Size - Total()}; }
};

void ReadValue(const ContentValue& content, Edges& value);

/// Where something small sits in something larger.
enum class Alignment { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// From (0, 0) for the bottom left to (1, 1) for the top right.
Vector2 ShareOf(Alignment alignment);

}  // namespace knockabout
