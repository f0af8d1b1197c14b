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
    const CommonLocationInfo* CreateLocationInfo() const { return _createLocationInfo; }
    void SetCreateLocationInfo(const CommonLocationInfo* location) { _createLocationInfo = location; }
    const CommonLevelInfo* CreateLevelInfo() const { return _createLevelInfo; }
    void SetCreateLevelInfo(const CommonLevelInfo* level) { _createLevelInfo = level; }

    // The steps of a transition.
    void ToMenu();
    void ShowTransitionCallback(GameState nextState);
    void HideTransitionCallback(GameState nextState);
    void SwitchLevelActivity(bool isActive);

private:
    const CommonLocationInfo* _createLocationInfo = nullptr;
    const CommonLevelInfo* _createLevelInfo = nullptr;
};

}  // namespace knockabout
