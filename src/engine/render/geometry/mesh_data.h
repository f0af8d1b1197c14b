#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace knockabout {

struct Vertex {
    glm::vec3 Position{0};
    glm::vec3 Normal{0, 1, 0};
    glm::vec2 Uv{0};
    glm::u8vec4 Tint{255};
    /// How far the vertex shines by itself instead of being lit.
    uint8_t Glow = 0;
    /// A skinned vertex follows `Bone`, and `SecondBone` by `SecondWeight` out of 255.
    uint8_t Bone = 0;
    uint8_t SecondBone = 0;
    uint8_t SecondWeight = 0;
};

/// A colour with channels from 0 to 1, as a vertex holds it.
inline glm::u8vec4 ToTint(const glm::vec4& color) {
    return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// Triangles in memory, clockwise when seen from outside.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    /// Empties it, keeping the memory.
    void Clear();
    /// Winds the triangle to face the way its normals point, and leaves it out when it has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Joins the vertices from `first` on, taken as rows of `columns`, into a surface.
    void AddGrid(uint32_t first, uint32_t columns);
    /// A flat patch that carries a whole texture; `right` and `up` reach from its centre to its edges.
    void AddQuad(glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::u8vec4 tint);
    /// Appends a moved copy; a mirroring transform keeps the outside out.
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1));
    /// The same triangles, each shaded as a plane.
    MeshData Faceted() const;
};

}  // namespace knockabout
