#pragma once

#include "framework/core/states/game_state_manager.h"

namespace knockabout {

struct CommonLevelInfo;
struct CommonLocationInfo;

/// Moves the game between the menu and a fight, behind the curtain. The level to play is made on entering the menu,
/// and waits there switched off.
class LocalGameStateManager final : public GameStateManager {
public:
    /// The state manager, which the scene must have made one of these.
    static LocalGameStateManager& Instance() { return *Ref(SpecificInstance<LocalGameStateManager>()); }

    void Initialize() override;

    /// The only way to `Game`, or back to `Menu`.
    void ShowTransition(GameState nextState);

    /// Entries of the catalogue that the next visit to the menu creates, whatever the saved progress says.
    void SetCreateLocationInfo(const CommonLocationInfo* location) { _createLocationInfo = location; }
    void SetCreateLevelInfo(const CommonLevelInfo* level) { _createLevelInfo = level; }

private:
    void ToMenu();
    void ShowTransitionCallback(GameState nextState);
    void HideTransitionCallback(GameState nextState);
    void SwitchLevelActivity(bool isActive);

    const CommonLocationInfo* _createLocationInfo = nullptr;
    const CommonLevelInfo* _createLevelInfo = nullptr;
};

}  // namespace knockabout
