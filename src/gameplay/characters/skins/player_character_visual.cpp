/*
 * Ties a display robot's skin controller and animator together, passing its own Initialize and
 * Dispose on to the skin controller.
 */
#include "gameplay/characters/skins/player_character_visual.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"

namespace knockabout {

void PlayerCharacterVisualAnimatorController::Describe(Fields<PlayerCharacterVisualAnimatorController>& fields) {
    fields.Add("animator", &PlayerCharacterVisualAnimatorController::_animator).Required();
}

void PlayerCharacterVisual::Describe(Fields<PlayerCharacterVisual>& fields) {
    fields.Add("comboSkinController", &PlayerCharacterVisual::_comboSkinController).Required();
    fields.Add("animatorController", &PlayerCharacterVisual::_animatorController).Required();
}

// The animator controller is not called here or in Dispose, as both of its methods are empty; if
// they gain a body, they need calling from here too.
void PlayerCharacterVisual::Initialize() {
    _comboSkinController->Initialize();
}

void PlayerCharacterVisual::Dispose() {
    _comboSkinController->Dispose();
}

}  // namespace knockabout
