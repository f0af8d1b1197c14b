/*
 * Dresses skinned meshes: each slot takes the mesh and materials of its element, then has its
 * bones swapped for those of this model's skeleton. The bone map needed for that is built on first
 * use and shared by later skins. SetSkin remembers the skin so that RefreshSkin can apply it
 * again.
 */
#include "gameplay/characters/skins/character_skin_controller.h"

#include "engine/fields/fields.h"
#include "engine/render/mesh_renderer.h"

namespace knockabout {

void SkinContainerInfo::Describe(Fields<SkinContainerInfo>& fields) {
    fields.Add("skinType", &SkinContainerInfo::SkinType);
    fields.Add("renderer", &SkinContainerInfo::Renderer).Required();
}

void CharacterSkinController::Describe(Fields<CharacterSkinController>& fields) {
    fields.Inherit<CharacterSkinControllerBase>();
    fields.Add("shouldCalculateBonesOnInitialize", &CharacterSkinController::_shouldCalculateBonesOnInitialize);
    fields.Add("skeletonRoot", &CharacterSkinController::_skeletonRoot).Required();
    fields.Add("ignoredBones", &CharacterSkinController::_ignoredBones);
    fields.Add("skinContainers", &CharacterSkinController::_skinContainers);
}

// The map is collected once and never rebuilt here, so bones added to or removed from the skeleton
// afterwards are not reflected in it.
const BoneMap& CharacterSkinController::AllBones() {
    if (!_allBones) _allBones = SkinnedMeshUtils::CollectBones(*_skeletonRoot, _ignoredBones);
    return *_allBones;
}

void CharacterSkinController::Initialize() {
    CharacterSkinControllerBase::Initialize();
    // Called for its side effect: the bones are collected now instead of during the first SetSkin
    // that needs them.
    if (_shouldCalculateBonesOnInitialize) AllBones();
}

void CharacterSkinController::SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    _currentSkinInfo = &skinInfo;
    const auto* parts = dynamic_cast<const RendererSkinInfo*>(&skinInfo);
    if (!parts) return;

    for (const SkinContainerInfo& container : _skinContainers) {
        const RendererSkinElement* element = parts->SkinByType(container.SkinType);
        // This switches the whole object that holds the renderer, not just the renderer, and goes
        // by whether the element exists; Visibility is not read here.
        if (shouldDisableOther) container.Renderer->Owner().SetActive(element != nullptr);
        if (!element) continue;
        element->ApplyTo(*container.Renderer);
        // Without a source renderer there are no bones to translate from, so the slot keeps its
        // current ones.
        if (element->SkinnedRenderer)
            SkinnedMeshUtils::ReplaceBones(*container.Renderer, *element->SkinnedRenderer, AllBones());
    }
}

void CharacterSkinController::RefreshSkin() {
    // Passing true leaves slots that the skin does not name inactive, whatever the earlier call
    // asked for.
    if (_currentSkinInfo) SetSkin(*_currentSkinInfo, true);
}

}  // namespace knockabout
