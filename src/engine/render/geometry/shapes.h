#pragma once

#include <span>

#include "engine/render/geometry/mesh_data.h"

/// The solids that all models are made of, centred on the origin; round ones stand along Y.
namespace knockabout::shapes {

/// How finely curves are cut.
struct Detail {
    /// Sides of a full circle; 0 picks them by the circle's size.
    int Sides = 0;
    /// How much the shape will be enlarged.
    float Scale = 1;
    /// About a third of the triangles, for shadows and for things that are small on the screen.
    bool IsCoarse = false;

    int SidesOf(float radius) const;
    /// Steps in a right-angled rounded corner.
    int CornerSteps(float radius) const;
};

/// A texture lies on the two largest faces.
MeshData Box(glm::vec3 size, float round, Detail detail);
/// In the XY plane, seen from -Z.
MeshData Quad(glm::vec2 size);

/// For the next four, `arc` is the sweep about Y in degrees, centred on +Z; a texture is stretched across it.
/// `height` includes the caps, so a capsule no taller than it is wide is a sphere.
MeshData Capsule(float radius, float height, float arc, Detail detail);
MeshData Cone(float bottomRadius, float topRadius, float height, float round, float arc, Detail detail);
MeshData Torus(float radius, float tubeRadius, float arc, Detail detail);
/// `profile` holds (radius, height) points; its corners are rounded by `round`.
MeshData Lathe(std::span<const glm::vec2> profile, float round, float arc, Detail detail);

/// An outline in the XY plane, convex or not, made `depth` thick. The rounded rim grows `round` beyond the outline.
MeshData Extrusion(std::span<const glm::vec2> outline, float depth, float round, Detail detail);

}  // namespace knockabout::shapes
