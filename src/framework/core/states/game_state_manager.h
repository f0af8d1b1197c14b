#pragma once

#include <map>
#include <vector>

#include "framework/core/singletons/scene_singleton.h"
#include "framework/core/states/game_state.h"

namespace knockabout {

/// Holds the game's state. A change runs the first callback registered for that pair of states, then raises the event.
class GameStateManager : public SceneSingleton<GameStateManager> {
public:
    /// The instance as the game's own subclass; none if it is something else.
    template <class T>
    static T* SpecificInstance() {
        return dynamic_cast<T*>(&Instance());
    }

    Event<GameState> OnGameStateChanged;

    GameState GetGameState() const { return _gameState; }
    /// Setting the current state does nothing.
    void SetGameState(GameState state);
    GameState PrevState() const { return _prevState; }

    void RegisterState(GameState state, GameState prevState, Callback callback);
    void RegisterState(GameState state, const std::vector<GameState>& prevStates, const Callback& callback);

private:
    struct GameStateSwitchInfo {
        GameState PrevState;
        knockabout::Callback Callback;
    };

    std::map<GameState, std::vector<GameStateSwitchInfo>> _registeredStates;
    GameState _gameState = GameState::None;
    GameState _prevState = GameState::None;
};

}  // namespace knockabout
