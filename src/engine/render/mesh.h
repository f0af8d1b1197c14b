#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/geometry/mesh_piece.h"
#include "engine/render/gl/objects.h"
#include "engine/render/pass/view.h"

namespace knockabout {

/// A model, from a ".mesh" file or spelt out in place: one piece, usually a group of others. Its triangles are made
/// when they are first asked for.
class Mesh final : public Asset, public MeshPiece {
public:
    enum class Detail { Fine, Coarse };

    static void Describe(Fields<Mesh>& fields);
    void Validate() const override { MeshPiece::Validate(); }

    /// The triangles of each material slot.
    const std::vector<MeshData>& Slots(Detail detail = Detail::Fine) const;
    /// The same on the display.
    const gl::Geometry& Uploaded(size_t slot, Detail detail) const;
    Bounds GetBounds() const { return Measured().Box; }
    BoundingSphere GetBoundingSphere() const { return Measured().Ball; }
    /// Where each bone stands, unturned, while a skinned mesh is in the shape it was written in.
    const std::vector<Vector3>& BindPositions() const { return _bindPositions; }

private:
    struct Built {
        std::optional<std::vector<MeshData>> Slots;
        std::vector<gl::Geometry> Uploaded;
    };
    struct Extent {
        Bounds Box;
        BoundingSphere Ball;
    };

    const Extent& Measured() const;

    std::vector<Vector3> _bindPositions;
    mutable std::array<Built, 2> _built;
    mutable std::optional<Extent> _extent;
};

}  // namespace knockabout
