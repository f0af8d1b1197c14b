/*
 * Switches between states and runs the callback registered for that exact pair of new and old
 * state. Registration files each callback in a list under its new state, and a change searches
 * that list before the listeners hear of it.
 */
#include "framework/core/states/game_state_manager.h"

#include <algorithm>
#include <utility>

namespace knockabout {

void GameStateManager::SetGameState(GameState state) {
    if (state == _gameState) return;
    // Both states are stored before anything runs, so the callback and the listeners already read
    // the new pair.
    _prevState = std::exchange(_gameState, state);

    const std::vector<GameStateSwitchInfo>& switches = _registeredStates[state];
    const auto found = std::ranges::find(switches, _prevState, &GameStateSwitchInfo::PrevState);
    // Invokes a copy: a callback that registers another switch for this state may reallocate the
    // list that holds it.
    if (found != switches.end()) Invoke(Callback(found->Callback));
    OnGameStateChanged.Raise(_gameState);
}

void GameStateManager::RegisterState(GameState state, GameState prevState, Callback callback) {
    _registeredStates[state].push_back({prevState, std::move(callback)});
}

void GameStateManager::RegisterState(GameState state, const std::vector<GameState>& prevStates,
                                     const Callback& callback) {
    for (const GameState prevState : prevStates) RegisterState(state, prevState, callback);
}

}  // namespace knockabout
