/*
 * Shows buttons written as inline content, taps them by name and checks what follows: scale,
 * sound, vibration, events on the bus and the looks of linked elements. Time is run between an
 * action and its check where an animation has to get somewhere first. Targets lists what a tap
 * could reach at that moment, which is how the tests tell a live button from a dead one.
 */
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/events/events_manager.h"
#include "framework/ui/buttons/button_listeners.h"
#include "framework/ui/switchable/switchable_ui_elements.h"
#include "framework/ui/switchable/switchable_ui_image.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using ButtonsTest = ScreensFixture;

// Keeps the keys in the order of arrival, so that a test can check the sequence and not just the
// set.
struct BusRecorder final : Object, IEventHandler {
    void OnEvent(const std::string& key, const EventParameters& /*pars*/) override { Keys.push_back(key); }
    std::vector<std::string> Keys;
};

TEST_F(ButtonsTest, AKitButtonSquashesClicksAndBuzzesWhileItsScreenIsShown) {
    ShowWith("{template: Ui/Kit/Button, name: Play}");
    world.Step();
    Press(App().ScreenSize() / 2.0f);
    world.Run(0.2f);
    // Checked while the press is still held, since the face returns to full size after the
    // release.
    EXPECT_LT(Find("Face").LocalScale().y, 0.95f);
    Release();
    world.Run(1);
    EXPECT_EQ(Find("Face").LocalScale(), Vector3(1));

    Screens().HideCurrentScreen({});
    // Raised directly, because a tap could not reach the hidden button. The histories must still
    // hold just the one click from before.
    Get<Button>("Play").OnClick.Raise();
    EXPECT_THAT(App().Audio().History(), ElementsAre("Click"));
    EXPECT_EQ(App().GetDevice().GetVibrator().History().size(), 1u);
}

TEST_F(ButtonsTest, ListenersPassTouchesOn) {
    ShowWith(R"({template: Ui/Kit/Button, name: Pad, ButtonListener: {}, ButtonClickListener: {key: Click},
                 ButtonPointerListener: {downKey: Down, upKey: Up}})");
    BusRecorder bus;
    for (const char* key : {"Down", "Up", "Click"}) EventsManager::Instance().Subscribe(key, &bus);
    int releases = 0;
    Get<ButtonListener>("Pad").EventPointerUp.Add([&] { ++releases; });

    Tap("Pad");
    // With the click listener off, the second tap still sends Down and Up, but no Click.
    Get<ButtonClickListener>("Pad").SetEnabled(false);
    Tap("Pad");
    EXPECT_THAT(bus.Keys, ElementsAre("Down", "Up", "Click", "Down", "Up"));
    EXPECT_EQ(releases, 2);
    // Losing the focus counts as a release even though nothing is pressed now: two from the taps
    // and one from this.
    App().SetFocus(false);
    EXPECT_EQ(releases, 3);
}

TEST_F(ButtonsTest, AToggleShowsWhatItsCallbackChanged) {
    ShowWith(R"(
        {template: Ui/Kit/Button, name: Toggle,
         SwitchableUiButton: {switchableUiElement: Looks, text: Label, enabledText: Yes!, disabledText: No!, disabledColor: black}},
        {name: Looks, SwitchableUiGroupElement: {switchableUiElements: [Both, Neither, Words, Other, Spinner]}},
        {template: Ui/Kit/Icon, name: Both, SwitchableUiImageElement:
            {type: [Color, Sprite], disableColor: black, enableSprite: Sprites/Icons/Check, disableSprite: Sprites/Icons/Lock}},
        {template: Ui/Kit/Icon, name: Neither, SwitchableUiImageElement: {disableColor: black}},
        {template: Ui/Kit/Label, name: Words, SwitchableUiTextElement: {type: Text, enableText: open, disableText: shut, disableColor: black}},
        {template: Ui/Kit/Button, name: Other, RectTransform: {position: [0, 500]}, SwitchableUiButtonElement: {switchType: Interactable}},
        {name: Spinner, Animator: {clip: {tracks: {position.x: {0: 5, 1: 50}}}}, SwitchableUiAnimator: {}})");
    bool isOn = true;
    // The first callback changes the state and the second reads it back. The button shows what the
    // second returns after the tap, so the looks follow the state and not the tap.
    Get<SwitchableUiImage>("Toggle").Initialize([&] { isOn = !isOn; }, [&] { return isOn; });
    world.Run(0.5f);

    Tap("Toggle");
    EXPECT_EQ(Get<Text>("Toggle/Label").GetText(), "No!");
    // "Both" lists Color and Sprite, so both change. "Neither" lists no type and keeps its star
    // and its colour, although a disabled colour is given. "Words" lists Text, so its colour stays
    // too.
    EXPECT_EQ(Get<Image>("Both").GetSprite()->Name(), "Lock");
    EXPECT_EQ(Get<Image>("Both").GetColor().R, 0);
    EXPECT_EQ(Get<Image>("Neither").GetSprite()->Name(), "Star");
    EXPECT_EQ(Get<Image>("Neither").GetColor(), Color{});
    EXPECT_EQ(Get<Text>("Words").GetText(), "shut");
    EXPECT_EQ(Get<Text>("Words").GetColor(), Color{});
    EXPECT_THAT(Targets(), ElementsAre("Toggle"));

    // A state changed from outside goes unnoticed until Refresh.
    isOn = true;
    Get<SwitchableUiImage>("Toggle").Refresh();
    EXPECT_EQ(Get<Image>("Both").GetSprite()->Name(), "Check");
    // No step has run since Refresh, so 5, the clip's value at time 0, shows that the animation
    // began anew and did not go on from where it was.
    EXPECT_EQ(Find("Spinner").LocalPosition().x, 5);
    EXPECT_THAT(Targets(), ElementsAre("Toggle", "Other"));
}

}  // namespace
}  // namespace knockabout
