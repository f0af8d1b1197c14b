/*
 * Puts the sample screens and controllers, such as the camera test, the example reward screens and
 * the monetization screens, into the given type registry, one Add call apiece.
 */
#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/samples/camera_test_controller.h"
#include "metagame/samples/demo_taptic_call_button.h"
#include "metagame/samples/example_privacy_policy_ui.h"
#include "metagame/samples/example_progress_screen.h"
#include "metagame/samples/example_reward_screens.h"
#include "metagame/samples/monetization_controller.h"
#include "metagame/samples/monetization_ui_screen.h"
#include "metagame/samples/rate_example_controller.h"

namespace knockabout {

// No condition guards the list, so the samples are registered in whatever build calls this
// function.
void RegisterSamplesTypes(TypeRegistry& types) {
    // By name.
    types.Add<CameraTestController>();
    types.Add<DemoTapticCallButton>();
    types.Add<ExampleChestRoomScreen>();
    types.Add<ExampleChooseRewardScreen>();
    types.Add<ExamplePrivacyPolicyUI>();
    types.Add<ExampleProgressController>();
    types.Add<ExampleProgressScreen>();
    types.Add<ExampleRewardUi>();
    types.Add<MonetizationBaseScreen>();
    types.Add<MonetizationController>();
    types.Add<MonetizationUiScreen>();
    types.Add<RateExampleController>();
    types.Add<RateExampleControllerUi>();
}

}  // namespace knockabout
