/*
 * Works out a camera's axes, matrices and clip planes once, in the constructor, and answers
 * questions of culling and size from them.
 */
#include "engine/render/pass/view.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace knockabout {

BoundingSphere BoundingSphere::Transformed(const glm::mat4& transform) const {
    // The longest axis decides, so the ball still encloses a stretched object: scales of 1, 3 and
    // 2 triple the radius.
    const float scale = std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
    return {transform * glm::vec4(Center, 1), Radius * scale};
}

View::View(const glm::vec3& position, const glm::quat& rotation, const glm::mat4& projection, glm::ivec2 size)
    : Position(position),
      Right(rotation * glm::vec3(1, 0, 0)),
      Up(rotation * glm::vec3(0, 1, 0)),
      Forward(rotation * glm::vec3(0, 0, 1)),
      Projection(projection),
      ViewProjection(projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)),
      Size(size) {
    for (int side = 0; side < 6; ++side) {
        // Sides 0 and 1 give w + x and w - x, both at least 0 for a point inside.
        const glm::vec4 plane =
            glm::row(ViewProjection, 3) + glm::row(ViewProjection, side / 2) * (side % 2 ? -1.0f : 1.0f);
        // Unit normals make the dot product in `Sees` a distance, comparable with a radius.
        _planes[side] = plane / glm::length(glm::vec3(plane));
    }
}

bool View::Sees(const BoundingSphere& sphere) const {
    const glm::vec4 center(sphere.Center, 1);
    return std::ranges::all_of(_planes, [&](glm::vec4 plane) { return glm::dot(plane, center) >= -sphere.Radius; });
}

float View::PixelsPerUnitAt(const glm::vec3& point) const {
    return Projection[1][1] * Size.y / 2 / (IsOrthographic() ? 1 : std::max(DepthOf(point), 0.01f));
}

}  // namespace knockabout
