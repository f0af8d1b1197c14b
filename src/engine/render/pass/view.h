#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace knockabout {

/// The ball around something drawn, by which it is culled and sorted.
struct BoundingSphere {
    glm::vec3 Center{0};
    float Radius = 0;

    BoundingSphere Transformed(const glm::mat4& transform) const;
};

/// What one camera, or the sun, sees in this frame.
struct View {
    View(const glm::vec3& position, const glm::quat& rotation, const glm::mat4& projection, glm::ivec2 size);

    bool Sees(const BoundingSphere& sphere) const;
    /// Metres in front of the eye.
    float DepthOf(const glm::vec3& point) const { return glm::dot(point - Position, Forward); }
    /// How many pixels one metre covers at that point.
    float PixelsPerUnitAt(const glm::vec3& point) const;
    bool IsOrthographic() const { return Projection[3][3] == 1; }

    glm::vec3 Position;
    glm::vec3 Right;
    glm::vec3 Up;
    glm::vec3 Forward;
    glm::mat4 Projection;
    /// From the world to clip space.
    glm::mat4 ViewProjection;
    /// In pixels.
    glm::ivec2 Size;

private:
    std::array<glm::vec4, 6> _planes;
};

}  // namespace knockabout
