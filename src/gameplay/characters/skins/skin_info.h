#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/fields/described.h"
#include "gameplay/characters/skins/skin_type.h"

namespace knockabout {

class Material;
class Mesh;
class MeshRenderer;
struct ObjectSkinInfo;
class SceneObject;
class SkinnedMeshRenderer;
class Timeline;

/// What a skin looks like. A controller puts on the kinds that it knows and ignores the rest.
struct SkinInfo {
    virtual ~SkinInfo() = default;

    /// The objects that come with it, if any.
    virtual const ObjectSkinInfo* AttachedObjects() const { return nullptr; }
};

struct ObjectSkinElement {
    static void Describe(Fields<ObjectSkinElement>& fields);

    SkinType Type = SkinType::None;
    /// None only takes off what the slot had.
    Ref<SceneObject> SkinTemplate;
};

/// Things that are fastened to the body: hats, cloaks, weapons.
struct ObjectSkinInfo final : SkinInfo {
    static void Describe(Fields<ObjectSkinInfo>& fields);

    const ObjectSkinInfo* AttachedObjects() const override { return this; }
    /// The first element for that slot, if any.
    const ObjectSkinElement* SkinByType(SkinType type) const;

    std::vector<ObjectSkinElement> SkinElements;
};

struct RendererSkinElement {
    static void Describe(Fields<RendererSkinElement>& fields);

    /// The renderer keeps its own mesh or materials where this gives none.
    void ApplyTo(MeshRenderer& renderer) const;

    SkinType Type = SkinType::None;
    Ref<knockabout::Mesh> Mesh;
    std::vector<Ref<Material>> Materials;
    /// For a skinned slot: the renderer whose bones the mesh was made for.
    Ref<SkinnedMeshRenderer> SkinnedRenderer;
    bool Visibility = true;
};

/// New shapes and colours for the body's own parts.
struct RendererSkinInfo : SkinInfo {
    static void Describe(Fields<RendererSkinInfo>& fields);

    /// The first element for that slot, if any.
    const RendererSkinElement* SkinByType(SkinType type) const;

    std::vector<RendererSkinElement> SkinElements;
};

/// A whole robot: its parts, and what it wears on them.
struct SetsRendererSkinInfo final : RendererSkinInfo {
    static void Describe(Fields<SetsRendererSkinInfo>& fields);

    const knockabout::ObjectSkinInfo* AttachedObjects() const override { return &ObjectSkinInfo; }

    knockabout::ObjectSkinInfo ObjectSkinInfo;
};

struct FatalitySkinInfo final : SkinInfo {
    static void Describe(Fields<FatalitySkinInfo>& fields);
    void Validate() const;

    Ref<knockabout::Timeline> Timeline;
};

}  // namespace knockabout
