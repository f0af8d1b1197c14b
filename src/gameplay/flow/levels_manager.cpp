#include "gameplay/flow/levels_manager.h"

#include "framework/core/states/game_state_manager.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/screens/finish_lose_screen.h"
#include "gameplay/screens/finish_win_screen.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {
namespace {

void ShowLoseScreen() {
    ScreensManager::Instance().ShowScreen<FinishLoseScreen>();
}

void ShowWinScreen() {
    FinishWinScreenInfo info;
    info.Reward = dynamic_cast<ISkinReward*>(SetsSkinResourceHandler::Instance().GetProgressSkin());
    const Ref screen = ScreensManager::Instance().GetScreen<FinishWinScreen>();
    AdvertisementManager::Instance().ShowInterstitial(
        screen->SnakeCaseScreenName(), [screen, info](bool) { ScreensManager::Instance().ShowScreen(&*screen, info); });
}

}  // namespace

void LevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    CommonLevelsManager::CurrentLevelOnOnLevelFinished(info);
    GameStateManager::Instance().SetGameState(GameState::Finish);
    DelayManager::Instance().ExecuteInOneFrame(CurrentLevel(), info.IsWin ? ShowWinScreen : ShowLoseScreen);
}

}  // namespace knockabout
