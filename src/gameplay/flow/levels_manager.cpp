#include "gameplay/flow/levels_manager.h"

#include "framework/core/states/game_state_manager.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/screens/finish_lose_screen.h"
#include "gameplay/screens/finish_win_screen.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {
namespace {

void ShowLoseScreen() {
    ScreensManager::Instance().ShowScreen<FinishLoseScreen>();
}

void ShowWinScreen() {
    const Ref screen = ScreensManager::Instance().GetScreen<FinishWinScreen>();
    const FinishWinScreenInfo info = screen->PaidWinInfo();
    AdvertisementManager::Instance().ShowInterstitial(
        screen->SnakeCaseScreenName(), [screen, info](bool) { ScreensManager::Instance().ShowScreen(&*screen, info); });
}

}  // namespace

void LevelsManager::CurrentLevelOnOnLevelDecided(const CommonLevelFinishInfo& info) {
    CommonLevelsManager::CurrentLevelOnOnLevelDecided(info);
    // In the same frame as the counters, so that a game that dies now keeps all of the win or none of it.
    if (info.IsWin) ScreensManager::Instance().GetScreen<FinishWinScreen>()->PayForWin();
}

void LevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    GameStateManager::Instance().SetGameState(GameState::Finish);
    DelayManager::Instance().ExecuteInOneFrame(CurrentLevel(), info.IsWin ? ShowWinScreen : ShowLoseScreen);
}

}  // namespace knockabout
