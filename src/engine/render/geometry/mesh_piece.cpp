/*
 * Turns a tree of described pieces into triangle meshes, one for each material slot. Validate
 * checks a piece's measures and bounds the size of the whole tree, and Build then walks the tree
 * from default settings. On the way down each piece fills in what it leaves open from its parent,
 * makes its shape once, paints it in its own space and appends it at every placement. Its children
 * and any included mesh are walked again for each placement, so copies multiply with depth.
 */
#include "engine/render/geometry/mesh_piece.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/fields/fields.h"
#include "engine/render/geometry/shapes.h"
#include "engine/render/mesh.h"

namespace knockabout {
namespace {

constexpr int MaxNesting = 16;
constexpr double MaxShapes = 5000;

/// What a piece takes over from the groups around it.
struct Inherited {
    Matrix4 Transform{1};
    Color Paint;
    float Glow = 0;
    int Slot = 0;
    int Bone = 0;
    int Sides = 0;
    bool IsFlat = false;
};

// Each mirrored axis doubles the copies, as in Placements: 3 repeats mirrored on two axes make 3
// << 2 = 12.
int CopiesOf(const MeshPiece& piece) {
    return piece.Repeat.Count << std::popcount(static_cast<unsigned>(piece.Mirror));
}

// Counted as a double because nested repeats multiply beyond what an int holds.
double CountShapes(const MeshPiece& piece, int nesting) {
    // A mesh that includes itself would recurse without end. Nested pieces add to the depth as
    // well as included meshes.
    if (nesting > MaxNesting) RefuseField("mesh", "contains itself");
    double count = piece.Included ? CountShapes(*piece.Included, nesting + 1) : piece.Pieces.empty();
    for (const MeshPiece& child : piece.Pieces) count += CountShapes(child, nesting + 1);
    return count * CopiesOf(piece);
}

// The first shape that is set wins, and Validate refuses more than one. A group without a shape
// falls through to the extrusion with an empty outline, and AddPiece skips what has no triangles.
MeshData ShapeOf(const MeshPiece& piece, shapes::Detail detail) {
    const float round = piece.Round;
    const float arc = piece.Arc;
    if (piece.Box) return shapes::Box(*piece.Box, round, detail);
    if (piece.Sphere) return shapes::Capsule(*piece.Sphere, 0, arc, detail);
    if (const auto& size = piece.Capsule) return shapes::Capsule(size->x, size->y, arc, detail);
    if (const auto& size = piece.Cylinder) return shapes::Cone(size->x, size->x, size->y, round, arc, detail);
    if (const auto& size = piece.Cone) return shapes::Cone(size->x, piece.TopRadius, size->y, round, arc, detail);
    if (const auto& radii = piece.Torus) return shapes::Torus(radii->x, radii->y, arc, detail);
    if (piece.Quad) return shapes::Quad(*piece.Quad);
    if (!piece.Lathe.empty()) return shapes::Lathe(piece.Lathe, round, arc, detail);
    return shapes::Extrusion(piece.Extrude, piece.Depth, round, detail);
}

// Colour and bones blend from the lowest vertex to the highest, along the shape's own Y before it
// is placed, so the gradient turns with the piece. The shape must have vertices, which the caller
// checks.
void PaintShape(MeshData& shape, const MeshPiece& piece, const Inherited& look) {
    const auto [lowest, highest] =
        std::ranges::minmax(shape.Vertices, {}, [](const Vertex& v) { return v.Position.y; });
    // A shape with no height would divide by 0; with this floor all of it counts as the bottom.
    const float height = std::max(highest.Position.y - lowest.Position.y, 1e-6f);
    for (Vertex& vertex : shape.Vertices) {
        const float up = (vertex.Position.y - lowest.Position.y) / height;
        vertex.Tint = ToTint(Lerp(look.Paint, piece.TopPaint.value_or(look.Paint), up).ToVector());
        vertex.Glow = static_cast<uint8_t>(look.Glow * 255);
        vertex.Bone = static_cast<uint8_t>(look.Bone);
        // Without a top bone both entries name the same bone, so the weight beside them makes no
        // difference. Halfway up, the weight is 127 of 255.
        vertex.SecondBone = static_cast<uint8_t>(piece.TopBone.value_or(look.Bone));
        vertex.SecondWeight = static_cast<uint8_t>(up * 255);
    }
}

/// Where each of a piece's copies stands in its parent.
std::vector<Matrix4> Placements(const MeshPiece& piece) {
    // The piece's own placement is applied first and the repeat after it, in the parent's space. A
    // piece at (1, 0, 0) with a turn of 90 about Y and no step therefore circles the parent's
    // origin instead of spinning in place.
    const Matrix4 own = ComposeMatrix(piece.Position, piece.Rotation, piece.Scale);
    std::vector<Matrix4> placements;
    for (int copy = 0; copy < piece.Repeat.Count; ++copy) {
        const auto times = static_cast<float>(copy);
        placements.push_back(
            ComposeMatrix(piece.Repeat.Step * times, FromEuler(piece.Repeat.Turn * times), Vector3(1)) * own);
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (!HasFlag(piece.Mirror, static_cast<MirrorAxes>(1 << axis))) continue;
        Matrix4 flip(1);
        flip[axis][axis] = -1;
        // The count is taken before the loop, as the loop itself makes the list longer. Later axes
        // also flip the copies made by earlier ones, so two axes fill all four quarters.
        for (size_t i = 0, count = placements.size(); i < count; ++i) placements.push_back(flip * placements[i]);
    }
    return placements;
}

// Values the piece gives go before the parent's, with 0 sides meaning none given. Flatness only
// adds up: a child cannot undo it. The top colour and top bone are not handed down.
void AddPiece(std::vector<MeshData>& slots, const MeshPiece& piece, const Inherited& parent, bool isCoarse) {
    Inherited own{parent.Transform,
                  piece.Paint.value_or(parent.Paint),
                  piece.Glow.value_or(parent.Glow),
                  piece.Slot.value_or(parent.Slot),
                  piece.Bone.value_or(parent.Bone),
                  piece.Sides > 0 ? piece.Sides : parent.Sides,
                  piece.IsFlat || parent.IsFlat};
    const std::vector<Matrix4> placements = Placements(piece);
    // One shape serves all the copies, so its detail follows the size of the first. There is
    // always a first, as a repeat counts from 1.
    const float scale = BoundingSphere{Vector3(0), 1}.Transformed(parent.Transform * placements[0]).Radius;
    // A flat piece asks for the same detail in a coarse build as in a full one.
    MeshData shape = ShapeOf(piece, {own.Sides, scale, isCoarse && !own.IsFlat});
    if (own.IsFlat) shape = shape.Faceted();
    if (!shape.Indices.empty()) {
        PaintShape(shape, piece, own);
        // Only ever grows, so a slot's number stays its index. If slot 3 is used first, slots 0 to
        // 2 exist and are empty. Recursion may resize the list again, so no reference into it is
        // kept.
        slots.resize(std::max<size_t>(slots.size(), own.Slot + 1));
    }
    for (const Matrix4& placement : placements) {
        own.Transform = parent.Transform * placement;
        if (!shape.Indices.empty()) slots[own.Slot].Append(shape, own.Transform);
        // The included mesh inherits from this piece like a child, so it takes on this colour,
        // slot and bone wherever it sets none.
        if (piece.Included) AddPiece(slots, *piece.Included, own, isCoarse);
        for (const MeshPiece& child : piece.Pieces) AddPiece(slots, child, own, isCoarse);
    }
}

// For vectors, each component is tested. A size that is not given passes.
template <class T>
void RequirePositive(const char* field, const std::optional<T>& size) {
    if (size && !glm::all(glm::greaterThan(*size, T(0)))) RefuseField(field, "every measure must be above 0");
}

void RequireBetween(const char* field, std::optional<float> value, float min, float max) {
    if (value && (*value < min || *value > max)) RefuseField(field, fmt::format("must be from {} to {}", min, max));
}

}  // namespace

void MeshRepeat::Describe(Fields<MeshRepeat>& fields) {
    fields.Add("count", &MeshRepeat::Count).Between(1, 500);
    fields.Add("step", &MeshRepeat::Step);
    fields.Add("turn", &MeshRepeat::Turn);  // Degrees.
}

void MeshPiece::Describe(Fields<MeshPiece>& fields) {
    fields.Add("box", &MeshPiece::Box);            // Width, height, depth.
    fields.Add("sphere", &MeshPiece::Sphere);      // Radius.
    fields.Add("capsule", &MeshPiece::Capsule);    // Radius, whole height.
    fields.Add("cylinder", &MeshPiece::Cylinder);  // Radius, height.
    fields.Add("cone", &MeshPiece::Cone);          // Bottom radius, height.
    fields.Add("torus", &MeshPiece::Torus);        // Radius of the ring, of its tube.
    fields.Add("quad", &MeshPiece::Quad);
    fields.Add("lathe", &MeshPiece::Lathe);
    fields.Add("extrude", &MeshPiece::Extrude);
    fields.Add("pieces", &MeshPiece::Pieces);
    fields.Add("mesh", &MeshPiece::Included);

    // Limits on plain numbers stand here; those on optional values, and on how fields go together,
    // are in Validate.
    fields.Add("round", &MeshPiece::Round).AtLeast(0);
    fields.Add("topRadius", &MeshPiece::TopRadius).AtLeast(0);
    fields.Add("depth", &MeshPiece::Depth).Above(0);
    fields.Add("arc", &MeshPiece::Arc).Above(0).AtMost(360);
    fields.Add("sides", &MeshPiece::Sides).Between(0, 128);
    fields.Add("flat", &MeshPiece::IsFlat);

    fields.Add("position", &MeshPiece::Position);
    fields.Add("rotation", &MeshPiece::Rotation);
    fields.Add("scale", &MeshPiece::Scale);
    fields.Add("mirror", &MeshPiece::Mirror);
    fields.Add("repeat", &MeshPiece::Repeat);

    fields.Add("color", &MeshPiece::Paint);
    fields.Add("topColor", &MeshPiece::TopPaint);
    fields.Add("glow", &MeshPiece::Glow);
    fields.Add("slot", &MeshPiece::Slot);
    fields.Add("bone", &MeshPiece::Bone);
    fields.Add("topBone", &MeshPiece::TopBone);
}

// Refuses what Build could not turn into a mesh, naming the field at fault where there is one.
void MeshPiece::Validate() const {
    const int shapeCount =
        !!Box + !!Sphere + !!Capsule + !!Cylinder + !!Cone + !!Torus + !!Quad + !Lathe.empty() + !Extrude.empty();
    if (shapeCount > 1) RefuseField("", "a piece has one shape; list several under pieces");
    if (shapeCount == 0 && Pieces.empty() && !Included) RefuseField("", "needs a shape, pieces or a mesh");

    RequirePositive("box", Box);
    RequirePositive("capsule", Capsule);
    RequirePositive("cylinder", Cylinder);
    RequirePositive("cone", Cone);
    RequirePositive("torus", Torus);
    RequirePositive("quad", Quad);
    // A single number, which the component-wise test of RequirePositive does not take.
    if (Sphere && *Sphere <= 0) RefuseField("sphere", "must be above 0");
    if (Lathe.size() == 1 || std::ranges::any_of(Lathe, [](Vector2 point) { return point.x < 0; })) {
        RefuseField("lathe", "needs two or more [radius, height] points, with no radius below 0");
    }
    if (!Extrude.empty() && Extrude.size() < 3) RefuseField("extrude", "needs three or more [x, y] points");
    // The product is 0 as soon as one axis is. Negative scales pass, since Append corrects the
    // winding of mirrored copies.
    if (Scale.x * Scale.y * Scale.z == 0) RefuseField("scale", "must not be 0");
    RequireBetween("glow", Glow, 0, 1);
    RequireBetween("slot", Slot, 0, 7);
    RequireBetween("bone", Bone, 0, 255);
    // A vertex keeps each bone in one byte.
    RequireBetween("topBone", TopBone, 0, 255);
    // A group of 10 boxes repeated 500 times comes to 5000 and still passes; with 11 boxes it is
    // refused.
    if (CountShapes(*this, 0) > MaxShapes) RefuseField("", fmt::format("comes to more than {} shapes", MaxShapes));
}

std::vector<MeshData> MeshPiece::Build(bool isCoarse) const {
    std::vector<MeshData> slots;
    AddPiece(slots, *this, {}, isCoarse);
    return slots;
}

}  // namespace knockabout
