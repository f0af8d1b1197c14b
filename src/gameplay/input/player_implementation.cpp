/*
 * Passes its lifecycle on to the input controller and keeps the name over the character in step
 * with the one in the statistics manager. Initialize subscribes to name changes, and Dispose
 * undoes its steps in reverse order.
 */
#include "gameplay/input/player_implementation.h"

#include "engine/fields/fields.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/info/character_coutry_ui.h"
#include "gameplay/input/player_input_controller.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {

void PlayerImplementation::Describe(Fields<PlayerImplementation>& fields) {
    fields.Inherit<CharacterImplementation>();
    fields.Add("cameraTarget", &PlayerImplementation::_cameraTarget);
    fields.Add("playerInputController", &PlayerImplementation::_playerInputController).Required();
}

void PlayerImplementation::FillDefaults() {
    CharacterImplementation::FillDefaults();
    // A controller that is already assigned is kept.
    if (!_playerInputController) _playerInputController = GetComponent<PlayerInputController>();
}

void PlayerImplementation::Initialize() {
    _playerInputController->Initialize();
    StatisticsManager::Instance().OnPlayerNameChanged.Add(this, &PlayerImplementation::ShowName);
    // The event tells only of later changes, so the present name has to be shown by hand.
    ShowName();
}

void PlayerImplementation::Dispose() {
    StatisticsManager::Instance().OnPlayerNameChanged.Remove(this, &PlayerImplementation::ShowName);
    _playerInputController->Dispose();
}

void PlayerImplementation::ShowName() {
    Character().CoutryUi().Initialize({.Name = StatisticsManager::Instance().PlayerName()});
}

}  // namespace knockabout
