/*
 * Draws meshes slot by slot through a render pass. The plain renderer hands over geometry that
 * already lies on the display, together with a matrix, and picks the coarse or the fine triangles
 * by their size on the screen. The skinned one copies the triangles on each draw, bends them on
 * the processor and submits them as a batch. Both find a slot's material through MaterialOf, and
 * both skip the slot when it gives none.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/fields/fields.h"
#include "engine/render/pass/render_pass.h"

namespace knockabout {
namespace {

/// A mesh with a smaller radius on the screen than this looks no worse for its coarse triangles.
constexpr float CoarseBelowPixels = 24;

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderable>();
    fields.Add("mesh", &MeshRenderer::_mesh);
    fields.Add("materials", &MeshRenderer::_materials);
    fields.AddShorthand("material", [](MeshRenderer& renderer, const ContentValue& content) {
        renderer._materials = {content.As<Ref<Material>>()};
    });
    fields.Add("color", &MeshRenderer::_color);
    fields.Add("castsShadows", &MeshRenderer::_castsShadows);
}

// Replaces the first entry and leaves the rest. If that is the only entry, the other slots take it
// too.
void MeshRenderer::SetMaterial(Material* material) {
    if (_materials.empty()) _materials.emplace_back();
    _materials.front() = material;
}

// An empty list gets one new material with default values, which then serves every slot. Otherwise
// each entry gets a copy of its own, even where two shared a material, and hidden slots stay
// hidden. Earlier copies are kept in _clones, so pointers to them hold for as long as the renderer
// lives.
void MeshRenderer::CloneMaterials() {
    if (_materials.empty()) {
        _materials.emplace_back(_clones.emplace_back(std::make_unique<Material>()).get());
        return;
    }
    for (Ref<Material>& material : _materials) {
        if (material) material = _clones.emplace_back(std::make_unique<Material>(*material)).get();
    }
}

std::optional<BoundingSphere> MeshRenderer::WorldBounds() const {
    if (!_mesh || _color.A <= 0) return std::nullopt;
    return _mesh->GetBoundingSphere().Transformed(Owner().DrawMatrix());
}

bool MeshRenderer::IsOpaque() const {
    return _color.A >= 1 &&
           std::ranges::all_of(_materials, [](const Material* material) { return !material || material->IsOpaque(); });
}

void MeshRenderer::Draw(RenderPass& pass) {
    if (!_mesh) return;
    const Matrix4 transform = Owner().DrawMatrix();
    const BoundingSphere bounds = _mesh->GetBoundingSphere().Transformed(transform);
    // A radius of 0.5 at 40 pixels a unit is 20 pixels, under the limit of 24, so coarse. Shadows
    // take the coarse triangles at any size.
    const bool isCoarse =
        pass.IsShadowPass() || bounds.Radius * pass.GetView().PixelsPerUnitAt(bounds.Center) < CoarseBelowPixels;
    const Mesh::Detail detail = isCoarse ? Mesh::Detail::Coarse : Mesh::Detail::Fine;
    const std::vector<MeshData>& slots = _mesh->Slots(detail);
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const Material* material = MaterialOf(slot, pass);
        if (!material || slots[slot].Indices.empty()) continue;
        pass.Draw(_mesh->Uploaded(slot, detail), slots[slot].Indices.size(), transform, *material, _color);
    }
}

const Material* MeshRenderer::MaterialOf(size_t slot, const RenderPass& pass) const {
    return _materials.empty() ? &pass.DefaultMaterial() : _materials[std::min(slot, _materials.size() - 1)].Get();
}

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<MeshRenderer>();
    fields.Add("bones", &SkinnedMeshRenderer::_bones);
    fields.Add("localBounds", &SkinnedMeshRenderer::_localBounds);
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (_localBounds) return *_localBounds;
    return GetMesh() ? GetMesh()->GetBounds() : Bounds();
}

std::optional<BoundingSphere> SkinnedMeshRenderer::WorldBounds() const {
    if (!GetMesh()) return std::nullopt;
    const Bounds bounds = LocalBounds();
    // The ball reaches the corners of the box: a box of 2 by 2 by 1 has a diagonal of 3, so a
    // radius of 1.5.
    return BoundingSphere{bounds.Center, glm::length(bounds.Size) / 2}.Transformed(Owner().DrawMatrix());
}

void SkinnedMeshRenderer::Draw(RenderPass& pass) {
    const Mesh* mesh = GetMesh();
    if (!mesh) return;
    const Matrix4 unbent = Owner().DrawMatrix();
    // Starts every bone at the object's own matrix, which is what a missing bone keeps. The
    // shorter list sets the count, so the loop below can index both.
    _boneMatrices.assign(std::min(_bones.size(), mesh->BindPositions().size()), unbent);
    for (size_t i = 0; i < _boneMatrices.size(); ++i) {
        // Moves the bone's bind position to the origin before the bone's matrix applies. With a
        // bone bound at (0, 2, 0), a vertex at (0, 2.5, 0) ends up 0.5 above the bone, wherever
        // that now stands.
        if (_bones[i]) _boneMatrices[i] = glm::translate(_bones[i]->DrawMatrix(), -mesh->BindPositions()[i]);
    }
    const auto matrixOf = [&](size_t bone) -> const Matrix4& {
        return bone < _boneMatrices.size() ? _boneMatrices[bone] : unbent;
    };

    // Bent here and not in a shader: these meshes are few and small, and every shader slows the first start.
    for (size_t slot = 0; slot < mesh->Slots().size(); ++slot) {
        const Material* material = MaterialOf(slot, pass);
        // Has to come before BeginBatch, so that no batch is begun that is not drawn.
        if (!material) continue;
        MeshData& bent = pass.BeginBatch();
        // A copy, because the mesh keeps its triangles in the unbent shape for later draws and
        // other renderers.
        bent = mesh->Slots()[slot];
        for (Vertex& vertex : bent.Vertices) {
            // The second bone's share as a byte: 51 gives it 0.2 and leaves 0.8 to the first.
            const float weight = vertex.SecondWeight / 255.0f;
            const Matrix4 transform = matrixOf(vertex.Bone) * (1 - weight) + matrixOf(vertex.SecondBone) * weight;
            vertex.Position = transform * Vector4(vertex.Position, 1);
            // The 0 keeps the matrix's translation out of a direction.
            vertex.Normal = transform * Vector4(vertex.Normal, 0);
        }
        pass.DrawBatch(*material, GetColor());
    }
}

}  // namespace knockabout
