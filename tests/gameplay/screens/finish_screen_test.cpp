#include "gameplay/screens/finish_screen_base.h"

#include "support/screens_fixture.h"

namespace knockabout {
namespace {

/// Counts its departures instead of closing the curtain.
class DepartingScreen final : public FinishScreenBase {
public:
    int Departures = 0;

protected:
    void GoNext() override { ++Departures; }
};

struct FinishScreen : ScreensFixture {
    FinishScreen() : ScreensFixture([](TypeRegistry& types) { types.Add<DepartingScreen>(); }) {}

    DepartingScreen& screen = MakeScreen<DepartingScreen>(R"(
        base: Ui/Kit/Screen
        DepartingScreen: {nextButton: Next, delayToHide: 0.5}
        children: [{template: Ui/Kit/Button, name: Next}])");
};

// Two presses, or a press and the prize screen closing, while the screen waits to go: one curtain, one advertisement.
TEST_F(FinishScreen, GoesOnOnceForEachShowing) {
    for (int showing = 1; showing <= 2; ++showing) {
        Screens().ShowScreen(&screen);
        Tap("Next");
        Tap("Next");
        screen.Finish();
        world.Run(0.4f);
        EXPECT_EQ(screen.Departures, showing - 1) << "it waits for its delay";
        world.Run(0.2f);
        screen.Finish();
        world.Run(1);
        EXPECT_EQ(screen.Departures, showing);
        Screens().HideCurrentScreen({}, {.ShouldHideWithAnimation = false});
    }
}

}  // namespace
}  // namespace knockabout
