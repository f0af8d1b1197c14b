/*
 * Moves between menu and fight in step with the curtain. Once it has closed,
 * `ShowTransitionCallback` prepares the next state, `SetGameState` announces it, and
 * `HideTransitionCallback` runs when the curtain has gone. A level passes through the same steps:
 * `ToMenu` creates it, the way into `Game` initialises it, and `StartLevel` comes last.
 */
#include "gameplay/flow/local_game_state_manager.h"

#include <utility>

#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/screens/transition_popup.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/screens/game_screen.h"

namespace knockabout {

void LocalGameStateManager::Initialize() {
    using enum GameState;
    GameStateManager::Initialize();
    RegisterState(Menu, None, [this] { ToMenu(); });
    // Every later change is made behind the curtain, which does the work itself.
    RegisterState(Loading, {Finish, Game, Menu}, {});
    RegisterState(Game, {Menu, Loading}, {});
}

void LocalGameStateManager::ShowTransition(GameState nextState) {
    const Ref curtain = ScreensManager::Instance().GetScreen<TransitionPopup>();
    const auto whenClosed = [this, curtain, nextState] {
        ShowTransitionCallback(nextState);
        // Added before `HidePopup`, so that even a hide that completes at once is noticed.
        curtain->OnHide.Add(this, [this, nextState] { HideTransitionCallback(nextState); });
        ScreensManager::Instance().HidePopup(curtain);
        SetGameState(nextState);
    };
    ScreensManager::Instance().ShowPopup(&*curtain, CommonTransitionPopupShowInfo(whenClosed));
}

void LocalGameStateManager::ToMenu() {
    // `std::exchange` clears both choices as they are read, so a chosen location or level counts
    // for one visit only. `InitializeLevel` is left out because `ShowTransitionCallback` does that
    // step.
    CommonLevelsManager::Instance().CreateLevel({
        .LocationInfo = std::exchange(_createLocationInfo, nullptr),
        .LevelInfo = std::exchange(_createLevelInfo, nullptr),
        .Config = Without(CommonLevelCreateConfig::All, CommonLevelCreateConfig::InitializeLevel),
    });
    // Has to follow `CreateLevel`, since it acts on whatever level is current.
    SwitchLevelActivity(false);

    const auto showMenu = [] {
        ScreensManager& screens = ScreensManager::Instance();
        screens.ShowScreen(screens.GetScreen("MenuScreen"));
    };
    ScreensManager::Instance().HideCurrentScreen(showMenu, {.ShouldHideWithAnimation = false});
}

void LocalGameStateManager::ShowTransitionCallback(GameState nextState) {
    if (nextState == GameState::Menu) ToMenu();
    if (nextState != GameState::Game) return;

    // Undoes the switching off in `ToMenu` before the level is initialised.
    SwitchLevelActivity(true);
    Ref(CommonLevelsManager::Instance().CurrentLevel())->Initialize();
    ScreensManager::Instance().ShowScreen<GameScreen>();
}

void LocalGameStateManager::HideTransitionCallback(GameState nextState) {
    if (nextState == GameState::Game) CommonLevelsManager::Instance().StartLevel();
}

void LocalGameStateManager::SwitchLevelActivity(bool isActive) {
    Ref(CommonLevelsManager::Instance().CurrentLevel())->Owner().SetActive(isActive);
}

}  // namespace knockabout
