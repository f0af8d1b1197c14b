#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enums.h"
#include "engine/core/ref.h"
#include "engine/fields/described.h"
#include "engine/render/geometry/mesh_data.h"

namespace knockabout {

class Mesh;

enum class MirrorAxes { None = 0, X = 1, Y = 2, Z = 4 };
template <>
inline constexpr bool IsFlagSet<MirrorAxes> = true;

/// A row, ring or spiral of copies: each is the one before, turned about the parent's origin and moved.
struct MeshRepeat {
    static void Describe(Fields<MeshRepeat>& fields);

    int Count = 1;
    Vector3 Step{0};
    Vector3 Turn{0};
};

/// One entry of a mesh file: a shape, a group of pieces or another mesh, placed and painted. See docs/drawing.md.
struct MeshPiece {
    static void Describe(Fields<MeshPiece>& fields);
    void Validate() const;

    /// The triangles of each material slot.
    std::vector<MeshData> Build(bool isCoarse) const;

    std::optional<Vector3> Box;
    std::optional<float> Sphere;
    std::optional<Vector2> Capsule;
    std::optional<Vector2> Cylinder;
    std::optional<Vector2> Cone;
    std::optional<Vector2> Torus;
    std::optional<Vector2> Quad;
    std::vector<Vector2> Lathe;
    std::vector<Vector2> Extrude;
    std::vector<MeshPiece> Pieces;
    Ref<Mesh> Included;

    float Round = 0;
    float TopRadius = 0;
    float Depth = 0.1f;
    float Arc = 360;
    int Sides = 0;
    bool IsFlat = false;

    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    Vector3 Scale{1};
    MirrorAxes Mirror = MirrorAxes::None;
    MeshRepeat Repeat;

    // A group hands these down to the pieces that give none.
    std::optional<Color> Paint;
    std::optional<float> Glow;
    std::optional<int> Slot;
    std::optional<int> Bone;

    std::optional<Color> TopPaint;
    std::optional<int> TopBone;
};

}  // namespace knockabout
