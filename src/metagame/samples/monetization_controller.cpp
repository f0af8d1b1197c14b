/*
 * Starts the samples scene and opens its screens. OnCreate touches the managers and shows the
 * menu, whose buttons then call the Show methods here. Those methods hold no state and pass a
 * screen type to the screens manager.
 */
#include "metagame/samples/monetization_controller.h"

#include "framework/ui/screens/screens_manager.h"
#include "metagame/daily/daily_mission_manager.h"
#include "metagame/idle/idle_controller.h"
#include "metagame/samples/daily_mission_example_ui.h"
#include "metagame/samples/example_privacy_policy_ui.h"
#include "metagame/samples/example_progress_screen.h"
#include "metagame/samples/example_reward_screens.h"
#include "metagame/samples/idle_main_example_ui.h"
#include "metagame/samples/monetization_ui_screen.h"
#include "services/consent/privacy_policy_manager.h"

namespace knockabout {

void MonetizationController::OnCreate() {
    // The calls return nothing that is used here; they serve to reach each manager's instance as
    // the scene starts, these two before the menu is shown and the privacy one after it.
    DailyMissionManager::Instance().DummyCall();
    IdleController::Instance().DummyCall();
    ScreensManager::Instance().ShowScreen<MonetizationUiScreen>();
    PrivacyPolicyManager::Instance().DummyCall();
}

void MonetizationController::ShowIdleScreen() {
    ScreensManager::Instance().ShowScreen<IdleMainExampleUi>();
}

void MonetizationController::ShowDailyMissions() {
    ScreensManager::Instance().ShowScreen<DailyMissionExampleUi>();
}

void MonetizationController::ShowChestRoom() {
    // Opened as a popup, where the other samples are opened as screens.
    ScreensManager::Instance().ShowPopup<ExampleChestRoomScreen>();
}

void MonetizationController::ShowChooseReward() {
    ScreensManager::Instance().ShowScreen<ExampleChooseRewardScreen>();
}

void MonetizationController::ShowProgressSkin() {
    ScreensManager::Instance().ShowScreen<ExampleProgressScreen>();
}

void MonetizationController::ShowRewards() {
    ScreensManager::Instance().ShowScreen<ExampleRewardUi>();
}

void MonetizationController::ShowPrivacy() {
    ScreensManager::Instance().ShowScreen<ExamplePrivacyPolicyUI>();
}

}  // namespace knockabout
