/*
 * Instantiates a skin's object templates at the attachment points of matching slots and remembers
 * the copies in each slot, so that the next skin or ClearAll can destroy them. FillDefaults gives
 * glove slots a hand to hang on when no point was chosen.
 */
#include "gameplay/characters/skins/character_objects_skin_controller.h"

#include "engine/fields/fields.h"

namespace knockabout {

void CharacterObjectsSkinController::SkinContainerInfo::Describe(Fields<SkinContainerInfo>& fields) {
    fields.Add("skinType", &SkinContainerInfo::SkinType);
    fields.Add("skinPoint", &SkinContainerInfo::SkinPoint);  // Each gets a copy.
}

void CharacterObjectsSkinController::SkinContainerInfo::Clear() {
    for (SceneObject* object : CreatedObjects) {
        // Off at once, or a search for the fighter's weapons would find it for the rest of the frame.
        if (object) object->SetActive(false);
        Destroy(object);
    }
    CreatedObjects.clear();
}

void CharacterObjectsSkinController::Describe(Fields<CharacterObjectsSkinController>& fields) {
    fields.Inherit<CharacterSkinControllerBase>();
    fields.Add("skinContainers", &CharacterObjectsSkinController::_skinContainers);
}

// Only glove slots with an empty point list are filled, so points chosen by hand survive. If no
// object of the expected name is found, the list stays empty and SetSkin creates nothing for that
// slot.
void CharacterObjectsSkinController::FillDefaults() {
    for (SkinContainerInfo& container : _skinContainers) {
        const bool isLeft = container.SkinType == SkinType::GloveLeft;
        if (!container.SkinPoint.empty() || (!isLeft && container.SkinType != SkinType::GloveRight)) continue;
        if (SceneObject* hand = Owner().Find(isLeft ? "LeftHand" : "RightHand")) container.SkinPoint = {hand};
    }
}

void CharacterObjectsSkinController::SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    const auto* objects = dynamic_cast<const ObjectSkinInfo*>(&skinInfo);
    if (!objects) return;

    for (SkinContainerInfo& container : _skinContainers) {
        const ObjectSkinElement* element = objects->SkinByType(container.SkinType);
        if (!element) continue;
        // Clearing comes before the template check, so an element without a template empties its
        // slot. It also keeps copies from piling up when the same skin is put on twice.
        container.Clear();
        if (!element->SkinTemplate) continue;
        // One copy per point: a slot with two points gets two objects, both tracked in
        // CreatedObjects.
        for (SceneObject* point : container.SkinPoint)
            container.CreatedObjects.push_back(&Instantiate(*element->SkinTemplate, point));
    }
}

void CharacterObjectsSkinController::ClearAll() {
    for (SkinContainerInfo& container : _skinContainers) container.Clear();
}

}  // namespace knockabout
