/*
 * Has the idle controller check its popup on each Show, once the base screen is shown.
 */
#include "metagame/samples/idle_main_example_ui.h"

#include "metagame/idle/idle_controller.h"

namespace knockabout {

void IdleMainExampleUi::Show() {
    MonetizationBaseScreen::Show();
    IdleController::Instance().CheckIdlePopup();
}

}  // namespace knockabout
