/*
 * Builds the samples' menu by connecting each of its buttons to one method of the scene's
 * controller. The screen has no click handlers of its own: a tap goes straight to the controller,
 * which opens the sample.
 */
#include "metagame/samples/monetization_ui_screen.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "metagame/samples/monetization_controller.h"

namespace knockabout {

void MonetizationUiScreen::Describe(Fields<MonetizationUiScreen>& fields) {
    fields.Inherit<ScreenBase>();
    // All seven are required because Create dereferences them without a check.
    fields.Add("idleButton", &MonetizationUiScreen::_idleButton).Required();
    fields.Add("dailyMissionsButton", &MonetizationUiScreen::_dailyMissionsButton).Required();
    fields.Add("chestRoomButton", &MonetizationUiScreen::_chestRoomButton).Required();
    fields.Add("chooseRewardButton", &MonetizationUiScreen::_chooseRewardButton).Required();
    fields.Add("progressButton", &MonetizationUiScreen::_progressButton).Required();
    fields.Add("rewardsButton", &MonetizationUiScreen::_rewardsButton).Required();
    fields.Add("policyButton", &MonetizationUiScreen::_policyButton).Required();
}

void MonetizationUiScreen::Create() {
    ScreenBase::Create();
    // The subscriptions are made on the controller, not on this screen, so its instance must be
    // obtainable when the menu is created. A new sample needs a field, an entry in Describe and a
    // line here.
    MonetizationController* controller = &MonetizationController::Instance();
    _idleButton->OnClick.Add(controller, &MonetizationController::ShowIdleScreen);
    _dailyMissionsButton->OnClick.Add(controller, &MonetizationController::ShowDailyMissions);
    _chestRoomButton->OnClick.Add(controller, &MonetizationController::ShowChestRoom);
    _chooseRewardButton->OnClick.Add(controller, &MonetizationController::ShowChooseReward);
    _progressButton->OnClick.Add(controller, &MonetizationController::ShowProgressSkin);
    _rewardsButton->OnClick.Add(controller, &MonetizationController::ShowRewards);
    _policyButton->OnClick.Add(controller, &MonetizationController::ShowPrivacy);
}

}  // namespace knockabout
