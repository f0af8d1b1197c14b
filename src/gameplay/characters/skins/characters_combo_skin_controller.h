#pragma once

#include "gameplay/characters/skins/character_skin_controller_base.h"
#include "gameplay/characters/skins/character_visual_part.h"

namespace knockabout {

class CharacterMeshRendererSkinController;
class CharacterObjectsSkinController;

/// The controller of every robot: reshapes its parts, then fastens the skin's objects to them.
class CharactersComboSkinController final : public CharacterSkinControllerBase {
public:
    static void Describe(Fields<CharactersComboSkinController>& fields);

    CharacterObjectsSkinController& ObjectsSkinController() const { return *_objectsSkinController; }
    CharacterMeshRendererSkinController& MeshRendererSkinController() const { return *_meshRendererSkinController; }

    void Initialize() override;
    void Dispose() override;
    void SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) override;
    /// Takes off every object. The parts keep their shapes.
    void ClearSkin() override;

private:
    VisualPartVisibilityType _partVisibilityType = VisualPartVisibilityType::Default;
    Ref<CharacterObjectsSkinController> _objectsSkinController;
    Ref<CharacterMeshRendererSkinController> _meshRendererSkinController;
};

}  // namespace knockabout
