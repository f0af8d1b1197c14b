#pragma once

#include <optional>

#include "engine/core/math.h"

namespace knockabout {

/// A box with rounded edges, placed in space. Every collider is one: a box has no radius, a sphere has no core, and a
/// capsule's core is a line along Y.
struct Shape {
    Vector3 Center{0};
    Quaternion Rotation{1, 0, 0, 0};
    /// Half the size of the sharp box inside.
    Vector3 Core{0};
    float Radius = 0;

    struct Hit {
        float Distance = 0;
        Vector3 Normal{0};
    };

    /// Half the size of the smallest axis-aligned box around the shape.
    Vector3 Extents() const;
    float Volume() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// `direction` has length 1. A ray that starts inside misses.
    std::optional<Hit> Raycast(Vector3 origin, Vector3 direction, float maxDistance) const;
    bool Overlaps(const Shape& other) const;
    /// How far the two reach into each other, in metres; 0 when they are apart or just touch.
    float Depth(const Shape& other) const;
    /// Equal but for rounding.
    bool Matches(const Shape& other) const;
};

}  // namespace knockabout
