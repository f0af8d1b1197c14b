#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/core/states/game_state.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

/// A piece of a screen that is there only in some game states. It must start active, or its controller misses it.
class GameStateSwitchableUiElement : public Component {
public:
    static void Describe(Fields<GameStateSwitchableUiElement>& fields);

    virtual void ApplyNewState(GameState state);

private:
    std::vector<GameState> _activeStates;
};

/// Keeps the elements on its object and below in step with the game state while its screen is shown.
class GameStateSwitchableController final : public Component, public IScreenComponent {
public:
    void Create() override;
    void Show() override;
    void Hide() override;

private:
    void Apply(GameState state);

    std::vector<Ref<GameStateSwitchableUiElement>> _switchableUiElements;
};

}  // namespace knockabout
