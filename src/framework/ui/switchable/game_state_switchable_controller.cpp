/*
 * Turns pieces of a screen on and off to match the game state. The controller gathers its elements
 * once in Create, then Show subscribes to state changes and Hide drops that subscription, so
 * Create has to come before Show. Each change reaches every gathered element, which decides for
 * itself from its own list.
 */
#include "framework/ui/switchable/game_state_switchable_controller.h"

#include <algorithm>

#include "framework/core/states/game_state_manager.h"

namespace knockabout {

void GameStateSwitchableUiElement::Describe(Fields<GameStateSwitchableUiElement>& fields) {
    fields.Add("activeStates", &GameStateSwitchableUiElement::_activeStates);
}

void GameStateSwitchableUiElement::ApplyNewState(GameState state) {
    // Switches the whole object, not just this component. An empty list counts 0 matches, so such
    // an element is off in every state.
    Owner().SetActive(std::ranges::count(_activeStates, state) > 0);
}

void GameStateSwitchableController::Create() {
    const auto elements = Owner().GetComponentsInChildren<GameStateSwitchableUiElement>();
    _switchableUiElements.assign(elements.begin(), elements.end());
}

void GameStateSwitchableController::Show() {
    GameStateManager::Instance().OnGameStateChanged.Add(this, &GameStateSwitchableController::Apply);
    // Changes made while the screen was hidden went unheard, so the present state is applied at
    // once.
    Apply(GameStateManager::Instance().GetGameState());
}

void GameStateSwitchableController::Hide() {
    GameStateManager::Instance().OnGameStateChanged.RemoveAll(this);
}

void GameStateSwitchableController::Apply(GameState state) {
    for (const Ref<GameStateSwitchableUiElement>& element : _switchableUiElements) element->ApplyNewState(state);
}

}  // namespace knockabout
