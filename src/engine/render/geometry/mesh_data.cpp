/*
 * Builds and combines indexed triangle lists whose winding and normals have to agree. Builders
 * push vertices first and then the indices that refer to them, so whatever is appended is offset
 * by the vertex count before it. Triangles that come from grids are wound by their vertex normals,
 * whereas quads and appended copies keep an order that is set directly.
 */
#include "engine/render/geometry/mesh_data.h"

#include <algorithm>

namespace knockabout {
namespace {

// Not normalised: its length is twice the triangle's area, which AddTriangle uses to find
// triangles without any.
glm::vec3 AreaNormal(const std::vector<Vertex>& vertices, uint32_t a, uint32_t b, uint32_t c) {
    return glm::cross(vertices[b].Position - vertices[a].Position, vertices[c].Position - vertices[a].Position);
}

}  // namespace

void MeshData::Clear() {
    Vertices.clear();
    Indices.clear();
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3 normal = AreaNormal(Vertices, a, b, c);
    const float longestSide = std::max(glm::distance(Vertices[a].Position, Vertices[b].Position),
                                       glm::distance(Vertices[a].Position, Vertices[c].Position));
    // Measured against the squared side, so the test works alike at any size: sides of 10 and
    // 0.00005 at a right angle give 0.0005, below 0.001, and are left out. Equality counts too, or
    // three points in one place would pass as 0 against 0.
    if (glm::length(normal) <= 1e-5f * longestSide * longestSide) return;
    if (glm::dot(normal, Vertices[a].Normal + Vertices[b].Normal + Vertices[c].Normal) < 0) std::swap(b, c);
    Indices.insert(Indices.end(), {a, b, c});
}

// Reads up to the end of Vertices, so it has to run before anything else is added after the rows.
void MeshData::AddGrid(uint32_t first, uint32_t columns) {
    for (uint32_t corner = first; corner + columns + 1 < Vertices.size(); ++corner) {
        // The last vertex of a row has no neighbour to its right. With 3 columns, corner 2 is
        // skipped, or it would be joined to the start of the next row.
        if ((corner - first) % columns == columns - 1) continue;
        AddTriangle(corner, corner + 1, corner + columns + 1);
        AddTriangle(corner, corner + columns + 1, corner + columns);
    }
}

void MeshData::AddQuad(glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::u8vec4 tint) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    for (glm::vec2 uv : {glm::vec2(0, 1), {0, 0}, {1, 0}, {1, 1}}) {
        Vertices.push_back({center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), {0, 0, -1}, uv, tint});
    }
    // With right along +X and up along +Y, this order faces -Z, as the normals above do.
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // needs a transform that can be inverted, so no axis may be scaled to 0.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex vertex : other.Vertices) {
        vertex.Position = transform * glm::vec4(vertex.Position, 1);
        vertex.Normal = glm::normalize(normalTransform * vertex.Normal);
        Vertices.push_back(vertex);
    }
    // A mirroring transform reverses the winding, so the last two corners of each triangle trade
    // places to turn it back.
    const bool mirrors = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i < other.Indices.size(); i += 3) {
        for (size_t corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2})
            Indices.push_back(first + other.Indices[i + corner]);
    }
}

// Corners cannot be shared when each face has its own normal, so every index gets a vertex of its
// own. Index 7 belongs to the triangle that starts at 6.
MeshData MeshData::Faceted() const {
    MeshData faceted;
    for (size_t i = 0; i < Indices.size(); ++i) {
        const uint32_t* triangle = &Indices[i - i % 3];
        Vertex vertex = Vertices[Indices[i]];
        vertex.Normal = glm::normalize(AreaNormal(Vertices, triangle[0], triangle[1], triangle[2]));
        faceted.Vertices.push_back(vertex);
        faceted.Indices.push_back(static_cast<uint32_t>(i));
    }
    return faceted;
}

}  // namespace knockabout
