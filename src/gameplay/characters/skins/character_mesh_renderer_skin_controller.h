#pragma once

#include <vector>

#include "gameplay/characters/skins/character_skin_controller_base.h"

namespace knockabout {

class CharacterSkinController;

/// A rigid part of the body that skins reshape.
struct MeshRendererSkinContainerInfo {
    static void Describe(Fields<MeshRendererSkinContainerInfo>& fields);

    knockabout::SkinType SkinType = knockabout::SkinType::None;
    Ref<MeshRenderer> Renderer;
};

/// Gives the body's rigid parts a skin's meshes and materials.
class CharacterMeshRendererSkinController final : public CharacterSkinControllerBase {
public:
    static void Describe(Fields<CharacterMeshRendererSkinController>& fields);

    const std::vector<MeshRendererSkinContainerInfo>& SkinContainers() const { return _skinContainers; }
    const SkinInfo* CurrentSkinInfo() const { return _currentSkinInfo; }

    void SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) override;

    /// Makes another model look the same, provided it has as many slots.
    void CopyTo(const CharacterMeshRendererSkinController& other) const;
    void CopyTo(const CharacterSkinController& other) const;

private:
    std::vector<MeshRendererSkinContainerInfo> _skinContainers;
    const SkinInfo* _currentSkinInfo = nullptr;
};

}  // namespace knockabout
