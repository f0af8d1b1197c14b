/*
 * Builds a mesh's triangles, their copies on the display and its bounds when each is first asked
 * for, and keeps them. Slots is the source for the other two: Uploaded fills one geometry per slot
 * from it, and Measured runs over the fine triangles. The caches are mutable, so that const
 * callers can fill them.
 */
#include "engine/render/mesh.h"

#include <limits>

#include "engine/fields/fields.h"
#include "engine/render/gl/surface_shader.h"

namespace knockabout {

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Inherit<MeshPiece>();
    fields.Add("bones", &Mesh::_bindPositions);
}

const std::vector<MeshData>& Mesh::Slots(Detail detail) const {
    Built& built = _built[static_cast<size_t>(detail)];
    if (!built.Slots) built.Slots = Build(detail == Detail::Coarse);
    return *built.Slots;
}

const gl::Geometry& Mesh::Uploaded(size_t slot, Detail detail) const {
    const std::vector<MeshData>& slots = Slots(detail);
    std::vector<gl::Geometry>& uploaded = _built[static_cast<size_t>(detail)].Uploaded;
    // Changes the size on the first call alone, so references handed out earlier stay valid.
    // `slot` must be below the number of slots; it is not checked.
    uploaded.resize(slots.size());
    gl::Geometry& geometry = uploaded[slot];
    if (!geometry) {
        gl::SurfaceShader::CreateGeometry(geometry);
        geometry.SetVertices(std::as_bytes(std::span(slots[slot].Vertices)));
        geometry.SetIndices(slots[slot].Indices);
    }
    return geometry;
}

const Mesh::Extent& Mesh::Measured() const {
    if (_extent) return *_extent;
    // Starting inside out lets the first vertex set both corners. With no vertices low stays above
    // high, which is how the empty mesh is recognised below.
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high = -low;
    for (const MeshData& slot : Slots()) {
        for (const Vertex& vertex : slot.Vertices) {
            low = glm::min(low, vertex.Position);
            high = glm::max(high, vertex.Position);
        }
    }
    if (low.x > high.x) return _extent.emplace();
    const Vector3 center = (low + high) / 2.0f;
    // A second pass, since the centre must be known first. The farthest vertex gives a tighter
    // ball than the box's corners: for six points at distance 1 along the axes the radius is 1,
    // not 1.73.
    float radius = 0;
    for (const MeshData& slot : Slots()) {
        for (const Vertex& vertex : slot.Vertices) radius = std::max(radius, glm::distance(center, vertex.Position));
    }
    return _extent.emplace(Extent{{center, high - low}, {center, radius}});
}

}  // namespace knockabout
