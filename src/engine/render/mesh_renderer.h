#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/pass/renderable.h"

namespace knockabout {

/// Draws a mesh with a material for each of its slots. Slots beyond the list take the last material, an empty list
/// means the default material, and an empty entry hides its slot.
class MeshRenderer : public Renderable {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Mesh* GetMesh() const { return _mesh; }
    void SetMesh(Mesh* mesh) { _mesh = mesh; }
    const std::vector<Ref<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }
    /// The first slot's.
    Material* GetMaterial() const { return _materials.empty() ? nullptr : _materials.front().Get(); }
    void SetMaterial(Material* material);
    /// Replaces the materials by copies that belong to this renderer and go with it.
    void CloneMaterials();
    /// Multiplies the materials' colours, for this renderer alone.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    std::optional<BoundingSphere> WorldBounds() const override;
    bool IsOpaque() const override;
    bool CastsShadows() const override { return _castsShadows; }
    void Draw(RenderPass& pass) override;

protected:
    /// None for a hidden slot.
    const Material* MaterialOf(size_t slot, const RenderPass& pass) const;

private:
    Ref<Mesh> _mesh;
    std::vector<Ref<Material>> _materials;
    Color _color;
    bool _castsShadows = true;
    std::vector<std::unique_ptr<Material>> _clones;
};

/// A mesh that bends with a list of bones. A bone that is missing leaves its pieces where they were written.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones) { _bones = std::move(bones); }
    /// The box, in its object's space, that the mesh stays within however it bends; the mesh's own unless given.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }

    std::optional<BoundingSphere> WorldBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    std::vector<Ref<SceneObject>> _bones;
    std::optional<Bounds> _localBounds;
    std::vector<Matrix4> _boneMatrices;
};

}  // namespace knockabout
