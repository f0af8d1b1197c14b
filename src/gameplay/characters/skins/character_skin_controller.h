#pragma once

#include <optional>
#include <vector>

#include "framework/components/skinned_mesh_fixer.h"
#include "gameplay/characters/skins/character_skin_controller_base.h"

namespace knockabout {

/// A bending part of the body that skins reshape.
struct SkinContainerInfo {
    static void Describe(Fields<SkinContainerInfo>& fields);

    knockabout::SkinType SkinType = knockabout::SkinType::None;
    Ref<SkinnedMeshRenderer> Renderer;
};

/// Dresses a model made of skinned meshes, binding each new mesh to the model's skeleton by the names of its bones.
class CharacterSkinController final : public CharacterSkinControllerBase {
public:
    static void Describe(Fields<CharacterSkinController>& fields);

    const std::vector<SkinContainerInfo>& SkinContainers() const { return _skinContainers; }
    const SkinInfo* CurrentSkinInfo() const { return _currentSkinInfo; }
    const BoneMap& AllBones();

    void Initialize() override;
    /// The skin must outlive the controller, as an asset's does: `RefreshSkin` reads it again.
    void SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) override;
    void RefreshSkin();

private:
    bool _shouldCalculateBonesOnInitialize = false;
    Ref<SceneObject> _skeletonRoot;
    std::vector<Ref<SceneObject>> _ignoredBones;
    std::vector<SkinContainerInfo> _skinContainers;

    const SkinInfo* _currentSkinInfo = nullptr;
    std::optional<BoneMap> _allBones;
};

}  // namespace knockabout
