/*
 * Hands initialising and disposing on to a skin controller, and lets the enemy's double take its
 * looks from the current level.
 */
#include "gameplay/levels/finish/fatality_character.h"

#include "engine/fields/fields.h"
#include "framework/core/states/game_state_manager.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level.h"

namespace knockabout {

void FatalityCharacter::Describe(Fields<FatalityCharacter>& fields) {
    fields.Add("characterSkinController", &FatalityCharacter::_characterSkinController).Required();
}

void FatalityCharacter::FillDefaults() {
    // An assigned controller is kept; otherwise the search takes in the object's children.
    if (!_characterSkinController) {
        _characterSkinController = Owner().GetComponentInChildren<CharactersComboSkinController>();
    }
}

void FatalityCharacter::Initialize() {
    _characterSkinController->Initialize();
}

void FatalityCharacter::Dispose() {
    _characterSkinController->Dispose();
}

void EnemyFatalityCharacter::Describe(Fields<EnemyFatalityCharacter>& fields) {
    fields.Inherit<FatalityCharacter>();
    fields.Add("team", &EnemyFatalityCharacter::_team);
}

void EnemyFatalityCharacter::Initialize() {
    // The controller is initialised before it is dressed.
    FatalityCharacter::Initialize();
    if (GameStateManager::Instance().GetGameState() != GameState::Game) return;
    // The pointer is null when there is no level or it is of another type, and the double then
    // keeps the looks it has.
    if (const auto* level = CommonLevelsManager::Instance().GetCurrentLevel<Level>()) {
        level->GetEnemyLevelInfo().Dress(*_characterSkinController);
    }
}

}  // namespace knockabout
