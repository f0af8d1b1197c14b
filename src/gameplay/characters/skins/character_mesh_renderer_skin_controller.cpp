/*
 * Puts a skin's meshes and materials on rigid body parts by matching slot and element types.
 * SetSkin works from the skin, while CopyTo reads the renderers themselves, so it carries over
 * what is worn now without consulting the skin.
 */
#include "gameplay/characters/skins/character_mesh_renderer_skin_controller.h"

#include "engine/fields/fields.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/characters/skins/character_skin_controller.h"

namespace knockabout {
namespace {

// Slots pair up by SkinType, not by position. Lists of different lengths copy nothing; with equal
// lengths, a target whose type has no source keeps its look, and if two sources share a type the
// later one wins.
template <class Container>
void CopyLooks(const std::vector<MeshRendererSkinContainerInfo>& sources, const std::vector<Container>& targets) {
    if (sources.size() != targets.size()) return;
    for (const MeshRendererSkinContainerInfo& source : sources) {
        for (const Container& target : targets) {
            if (target.SkinType != source.SkinType) continue;
            target.Renderer->SetMesh(source.Renderer->GetMesh());
            target.Renderer->SetMaterials(source.Renderer->Materials());
            target.Renderer->SetEnabled(source.Renderer->IsEnabled());
        }
    }
}

}  // namespace

void MeshRendererSkinContainerInfo::Describe(Fields<MeshRendererSkinContainerInfo>& fields) {
    fields.Add("skinType", &MeshRendererSkinContainerInfo::SkinType);
    fields.Add("renderer", &MeshRendererSkinContainerInfo::Renderer).Required();
}

void CharacterMeshRendererSkinController::Describe(Fields<CharacterMeshRendererSkinController>& fields) {
    fields.Inherit<CharacterSkinControllerBase>();
    fields.Add("skinContainers", &CharacterMeshRendererSkinController::_skinContainers);
}

void CharacterMeshRendererSkinController::SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    // Only the address is kept, and for any kind of skin, even one that has no renderer elements
    // and changes nothing below.
    _currentSkinInfo = &skinInfo;
    const auto* parts = dynamic_cast<const RendererSkinInfo*>(&skinInfo);
    if (!parts) return;

    for (const MeshRendererSkinContainerInfo& container : _skinContainers) {
        const RendererSkinElement* element = parts->SkinByType(container.SkinType);
        // A named slot follows its element's Visibility in either mode. An unnamed one is touched
        // only with shouldDisableOther, when the null element turns the renderer off.
        if (element || shouldDisableOther) container.Renderer->SetEnabled(element && element->Visibility);
        if (element) element->ApplyTo(*container.Renderer);
    }
}

void CharacterMeshRendererSkinController::CopyTo(const CharacterMeshRendererSkinController& other) const {
    CopyLooks(_skinContainers, other.SkinContainers());
}

void CharacterMeshRendererSkinController::CopyTo(const CharacterSkinController& other) const {
    CopyLooks(_skinContainers, other.SkinContainers());
}

}  // namespace knockabout
