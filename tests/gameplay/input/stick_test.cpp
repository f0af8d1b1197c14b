/*
 * Shows on-screen sticks and a hint over a full-screen touch area and checks how they answer a
 * finger. ShowStick puts the controllers under test beside the input reader on Area, so a press
 * there travels through the reader to the stick or hint. Press, MoveTo and Release then play the
 * finger, and the knob is read relative to the stick.
 */
#include "engine/ui/canvas.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

class StickTest : public ScreensFixture {
protected:
    /// A touch area and a stick in the middle of the screen, with these components.
    void ShowStick(std::string_view components) {
        ShowWith(fmt::format(R"({{name: Area, RectTransform: {{anchor: Stretch}}, Image: {{color: clear}},
            ButtonPointerListener: {{downKey: Down, upKey: Up}}, CommonInputReader: {{downEventKey: Down, upEventKey: Up}}, {},
            children: [{{template: Ui/Parts/Stick}}, {{name: Hint}}]}})",
                             components));
        world.Step();
    }

    void ExpectKnobAt(Vector2 place) {
        // The tenth of a second gives the knob time to arrive before it is read.
        world.Run(0.1f);
        EXPECT_LT(glm::distance(Vector2(Find("Knob").LocalPosition()), place), 0.1f)
            << Find("Knob").LocalPosition().x << " " << Find("Knob").LocalPosition().y;
    }
    float Rim() { return Get<RectTransform>("Stick").Width() / 2; }
};

TEST_F(StickTest, AFloatingStickAppearsUnderTheFingerAndLeansNoFurtherThanItsRim) {
    ShowStick("CommonInputUiControllerFloating: {inputUiElement: Stick, inputReader: ., shouldHide: true}");
    EXPECT_FALSE(Find("Stick").IsActive());

    Press({100, 200});
    EXPECT_TRUE(Find("Stick").IsActive());
    EXPECT_LT(glm::distance(Screens().MainCanvas().WorldToScreen(Find("Stick").Position()), Vector2(100, 200)), 0.1f);
    MoveTo({100, 240});
    ExpectKnobAt({0, 40});
    // The finger is now 400 to the right of the press, further than the rim, so the knob stops at
    // the rim.
    MoveTo({500, 200});
    ExpectKnobAt({Rim(), 0});
    Release();
    EXPECT_FALSE(Find("Stick").IsActive());
}

TEST_F(StickTest, AFixedStickPointsAtTheFingerAndSpringsBack) {
    ShowStick("CommonInputUiControllerFixed: {inputUiElement: Stick, inputReader: .}");
    const Vector2 middle = App().ScreenSize() / 2.0f;
    Press({middle.x, 20});
    ExpectKnobAt({0, -Rim()});
    MoveTo(middle + Vector2(-30, 0));
    ExpectKnobAt({-30, 0});
    Release();
    ExpectKnobAt({0, 0});
    EXPECT_TRUE(Find("Stick").IsActive());
}

TEST_F(StickTest, TheHintReturnsAWhileAfterTheLastRelease) {
    ShowStick(
        "SwitchableByInputUiElement: {rootObject: Hint, inputReader: ., delayToShow: 1, shouldShowOnDefault: true}");
    EXPECT_TRUE(Find("Hint").IsActive());
    for (int touch = 0; touch < 2; ++touch) {
        // The delay of 1 starts again at the second tap. At 1.6 seconds the hint is still hidden,
        // 0.8 after that tap, and at 1.9 it is back, 1.1 after it.
        Tap("Area");
        world.Run(0.8f);
        EXPECT_FALSE(Find("Hint").IsActive());
    }
    world.Run(0.3f);
    EXPECT_TRUE(Find("Hint").IsActive());
}

}  // namespace
}  // namespace knockabout
