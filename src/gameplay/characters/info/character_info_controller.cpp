/*
 * Gives the health bar its fighter, and starts and stops the bar together with this controller.
 */
#include "gameplay/characters/info/character_info_controller.h"

#include "engine/fields/fields.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/info/character_info_health.h"

namespace knockabout {

void CharacterInfoController::Describe(Fields<CharacterInfoController>& fields) {
    fields.Inherit<CharacterComponent>();
    fields.Add("characterInfoHealth", &CharacterInfoController::_characterInfoHealth).Required();
}

void CharacterInfoController::FillDefaults() {
    // The base version finds the fighter; without this call, Character() would have nothing to
    // return when content leaves it empty.
    CharacterComponent::FillDefaults();
    if (!_characterInfoHealth)
        _characterInfoHealth = Owner().GetComponentInChildren<CharacterInfoHealth>(Search::IncludeInactive);
}

void CharacterInfoController::Initialize() {
    // The target has to be set first, because the bar's Initialize reads the target's health at
    // once.
    _characterInfoHealth->SetTarget(&Character());
    _characterInfoHealth->Initialize();
}

void CharacterInfoController::Dispose() {
    _characterInfoHealth->Dispose();
}

}  // namespace knockabout
