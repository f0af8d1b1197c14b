/*
 * Splits one skin between two controllers, one for rigid parts and one for attached objects, and
 * drives the lifecycle of both. After each change of skin it sets the visibility type on the
 * visual parts found below, which include those that arrived with new objects.
 */
#include "gameplay/characters/skins/characters_combo_skin_controller.h"

#include "engine/fields/fields.h"
#include "gameplay/characters/skins/character_mesh_renderer_skin_controller.h"
#include "gameplay/characters/skins/character_objects_skin_controller.h"

namespace knockabout {

void CharactersComboSkinController::Describe(Fields<CharactersComboSkinController>& fields) {
    using Self = CharactersComboSkinController;
    fields.Inherit<CharacterSkinControllerBase>();
    fields.Add("partVisibilityType", &Self::_partVisibilityType);
    fields.Add("objectsSkinController", &Self::_objectsSkinController).Required();
    fields.Add("meshRendererSkinController", &Self::_meshRendererSkinController).Required();
}

void CharactersComboSkinController::Initialize() {
    CharacterSkinControllerBase::Initialize();
    _objectsSkinController->Initialize();
    _meshRendererSkinController->Initialize();
}

void CharactersComboSkinController::Dispose() {
    CharacterSkinControllerBase::Dispose();
    _objectsSkinController->Dispose();
    _meshRendererSkinController->Dispose();
}

void CharactersComboSkinController::SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    // The two checks are independent. A SetsRendererSkinInfo passes both, an ObjectSkinInfo only
    // the second since it returns itself, and a plain RendererSkinInfo only the first. A
    // FatalitySkinInfo passes neither, so no part or object changes here.
    if (dynamic_cast<const RendererSkinInfo*>(&skinInfo))
        _meshRendererSkinController->SetSkin(skinInfo, shouldDisableOther);
    if (const ObjectSkinInfo* objects = skinInfo.AttachedObjects())
        _objectsSkinController->SetSkin(*objects, shouldDisableOther);

    // This has to follow the objects' SetSkin: freshly instantiated copies bring their own visual
    // parts, which would otherwise keep the settings of their template.
    for (CharacterVisualPart* part : Owner().GetComponentsInChildren<CharacterVisualPart>())
        part->SetVisibilityType(_partVisibilityType);
}

void CharactersComboSkinController::ClearSkin() {
    CharacterSkinControllerBase::ClearSkin();
    _objectsSkinController->ClearAll();
}

}  // namespace knockabout
