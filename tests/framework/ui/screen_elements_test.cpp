/*
 * Checks elements that appear, wait and leave along with their screen, and panels whose switches
 * are remembered. Tests write delays and durations into the content, then run the world to just
 * before and just after the moment those add up to. An element counts as shown once it has
 * reported it, and others may wait for that report. Screens are often hidden without animation, so
 * that the next show starts its timing at once.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/time/time_manager.h"
#include "framework/haptics/taptic_manager.h"
#include "framework/ui/elements/delayed_show_ui_element.h"
#include "framework/ui/elements/screen_control_element_base.h"
#include "framework/ui/switchable/switchable_ui_image.h"
#include "services/statistics/statistics_manager.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ScreenElementsTest : public ScreensFixture {
protected:
    float Alpha(std::string_view name) { return Get<CanvasGroup>(name).Alpha(); }
    // Reads through the base type, so it works for any kind of element built on it.
    bool HasReported(std::string_view name) { return Get<ScreenControlElementBase>(name).IsShowed(); }
};

TEST_F(ScreenElementsTest, AnElementWaitsForTheLastOfThoseThatCanShow) {
    // With game time stopped, the delays and tweens below must run on unscaled time to finish at
    // all.
    TimeManager::Instance().SetTimeScale(0);
    // Title is done at 0.5 and Prize at 0.5 + 0.5 = 1, so Next may appear after 1 second. Absent
    // is inactive and will not report, so waiting for it would keep Next hidden for good.
    ScreenBase& screen = ShowWith(R"(
        {name: Title, CanvasGroup: {}, TweenScaleScreenControlElement: {showDuration: 0.5}},
        {name: Prize, CanvasGroup: {}, TweenScaleScreenControlElement: {delay: 0.5, showDuration: 0.5, endValue: 2}},
        {name: Absent, active: false, CanvasGroup: {}, ScreenControlElementBase: {}},
        {name: Next, CanvasGroup: {}, ScreenControlElementBase: {waitElements: [Title, Prize, Absent]}})",
                                  "controlElements: [Title, Prize, Absent, Next]");
    // The second round proves that hiding clears the reports; if they were kept, Next would appear
    // too early.
    for (int round = 0; round < 2; ++round) {
        world.Run(0.9f);
        EXPECT_TRUE(HasReported("Title"));
        EXPECT_FALSE(HasReported("Prize"));
        EXPECT_EQ(Alpha("Next"), 0);
        EXPECT_FALSE(Get<CanvasGroup>("Next").IsInteractable());
        // Now at 1.1 seconds, just past the end of Prize.
        world.Run(0.2f);
        EXPECT_EQ(Find("Prize").LocalScale().x, 2);
        EXPECT_EQ(Alpha("Next"), 1);

        Screens().HideCurrentScreen({}, {.ShouldHideWithAnimation = false});
        Screens().ShowScreen(&screen);
    }
}

TEST_F(ScreenElementsTest, AScalingElementHiddenBeforeItsStartIsAwaitedAgainAtTheNextShow) {
    ScreenBase& screen = ShowWith(R"(
        {name: Prize, CanvasGroup: {}, TweenScaleScreenControlElement: {delay: 0.5, showDuration: 0.2}},
        {name: Next, CanvasGroup: {}, ScreenControlElementBase: {waitElements: [Prize]}})",
                                  "controlElements: [Prize, Next]");
    world.Run(0.2f);
    // Hidden at 0.2, before Prize starts at 0.5. The second that follows spans its whole planned
    // show, so a delay left running would report here.
    Screens().HideCurrentScreen({}, {.ShouldHideWithAnimation = false});
    world.Run(1);
    EXPECT_FALSE(HasReported("Prize"));

    Screens().ShowScreen(&screen);
    world.Step();
    // Next has to wait again; a report left from the first show would let it in at this step.
    EXPECT_EQ(Alpha("Next"), 0);
    world.Run(1);
    EXPECT_EQ(Alpha("Next"), 1);
}

TEST_F(ScreenElementsTest, AToggleOfADependentScreenFlipsOncePerTap) {
    ShowWith(R"({template: Ui/Kit/Screen, name: Extra, PlainScreen: {},
                 children: [{template: Ui/Parts/SettingsSwitch, name: Sound}]})",
             "dependencyScreens: [Extra]");
    bool isOn = true;
    // The switch sits in a screen that is shown because another one is. If a tap were handled
    // twice, the state would flip back to true and the check below would fail.
    Get<SwitchableUiImage>("Sound").Initialize([&] { isOn = !isOn; }, [&] { return isOn; });
    world.Run(0.5f);
    Tap("Sound");
    EXPECT_FALSE(isOn);
    EXPECT_EQ(Get<Image>("Sound/Face/Slash").GetColor().A, 1);
}

TEST_F(ScreenElementsTest, AnAnimatedElementAddsItsDelayWhenThereIsNothingToWaitForAndLingersOnHide) {
    ShowWith(R"(
        {name: Absent, active: false, CanvasGroup: {}, ScreenControlElementBase: {}},
        {name: Card, CanvasGroup: {},
         Animator: {controller: {states: {Rest: {}, In: {on: Show, tracks: {scale: 2}}, Out: {on: Hide, tracks: {scale: 3}}}}},
         AnimatedScreenControlElement: {waitElements: [Absent], showDelay: 0.2, additionalShowDelay: 0.4, hideStartDelay: 0.2, hideDuration: 0.4}})",
             "controlElements: [Card]");
    // Absent cannot show, so there is nothing to wait for and both delays count: 0.2 + 0.4 = 0.6.
    // Card is unseen at 0.5 and shown at 0.7.
    world.Run(0.5f);
    EXPECT_EQ(Alpha("Card"), 0);
    world.Run(0.2f);
    EXPECT_TRUE(HasReported("Card"));
    EXPECT_EQ(Find("Card").LocalScale().x, 2);

    Screens().HideCurrentScreen({});
    // Leaving takes 0.2 + 0.4 = 0.6 as well. At 0.5 the Out state has set the scale to 3 and Card
    // is still opaque; at 0.7 it is gone.
    world.Run(0.5f);
    EXPECT_EQ(Find("Card").LocalScale().x, 3);
    EXPECT_EQ(Alpha("Card"), 1);
    world.Run(0.2f);
    EXPECT_EQ(Alpha("Card"), 0);
}

TEST_F(ScreenElementsTest, TheQuietWayOutCannotBeTappedBeforeItFadesIn) {
    ShowWith(R"({template: Ui/Kit/TextButton, name: Skip, CanvasGroup: {},
                 DelayedShowUiElement: {delayToShowButton: 1, durationToShowButton: 0.5}})");
    // Before the delay of 1 second has passed, the button must be out of reach as well as unseen,
    // or a tap on an empty spot would skip.
    world.Run(0.9f);
    EXPECT_EQ(Alpha("Skip"), 0);
    EXPECT_THAT(Targets(), testing::IsEmpty());
    // At 1.6 seconds both the delay and the fade of 0.5 are over.
    world.Run(0.7f);
    EXPECT_EQ(Alpha("Skip"), 1);
    EXPECT_THAT(Targets(), ElementsAre("Skip"));

    // No delay and a fade of 0.2, which is over within the 0.3 run next.
    Get<DelayedShowUiElement>("Skip").HideElement(0, 0.2f);
    world.Run(0.3f);
    EXPECT_EQ(Alpha("Skip"), 0);
    EXPECT_THAT(Targets(), testing::IsEmpty());
}

TEST_F(ScreenElementsTest, SoundSwitchedOffInTheSettingsStaysOffAfterARestart) {
    ShowWith("{template: Ui/Parts/SettingsPanel}");
    world.Step();
    EXPECT_THAT(Targets(), ElementsAre("Settings"));
    // Open, closed and open again before any of it has finished.
    for (int tap = 0; tap < 3; ++tap) Tap("Settings");
    // An odd number of taps must leave the panel open, with its three switches within reach.
    world.Run(1);
    EXPECT_THAT(Targets(), UnorderedElementsAre("Settings", "Music", "Sound", "Vibration"));
    Tap("Sound");
    Tap("Vibration");

    world.Restart();
    // Sound and Vibration were tapped and Music was not, so audio as a whole stays on while
    // effects and vibration are off.
    EXPECT_TRUE(SoundManager::Instance().IsAudioEnabled());
    EXPECT_FALSE(SoundManager::Instance().IsSfxEnabled());
    EXPECT_FALSE(TapticManager::Instance().IsTapticEnabled());

    ScreenBase& screen = ShowWith("{template: Ui/Parts/SettingsPanel}");
    Tap("Settings");
    world.Run(1);
    // The new panel has to draw the saved state by itself: the slash is opaque over what is off
    // and clear over what is on.
    EXPECT_EQ(Get<Image>("Sound/Slash").GetColor().A, 1);
    EXPECT_EQ(Get<Image>("Music/Slash").GetColor().A, 0);
    // Showing the screen again folds the panel up, which leaves its opener as the one target.
    Screens().ShowScreen(&screen);
    world.Run(1);
    EXPECT_THAT(Targets(), ElementsAre("Settings"));
}

TEST_F(ScreenElementsTest, ConditionsCountWinsAndBattles) {
    // Wins are ordinary and bonus levels together, 2 + 1 = 3, so a target of 3 is met and one of 4
    // is not. Battles reach their target of 5 exactly, which is enough.
    StatisticsManager::Instance().SetCompletedLevelsCount(2);
    StatisticsManager::Instance().SetCompletedBonusLevelsCount(1);
    StatisticsManager::Instance().SetBattlesCount(5);
    // An empty list shows the element. None is passed over: it cannot fail a list where all must
    // hold, nor satisfy one where any will do. An unknown type fails even with a target of 0.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"useOr: true, currentConditions: [{type: None}]", false},
        {"currentConditions: [{type: WinsCount, targetValue: 3}, {type: None, targetValue: 9}]", true},
        {"currentConditions: [{type: WinsCount, targetValue: 4}, {type: BattlesCount, targetValue: 5}]", false},
        {"useOr: true, currentConditions: [{type: WinsCount, targetValue: 4}, {type: BattlesCount, targetValue: 5}]",
         true},
        {"currentConditions: [{type: Unheard, targetValue: 0}]", false},
    };
    for (const auto& [fields, isShown] : cases) {
        // The element starts in the opposite state, so a pass means that it was switched and not
        // just left alone. Doubled braces come out of the format as single ones.
        ShowWith(fmt::format("{{name: Offer, active: {}, ConditionUiElement: {{{}}}}}", !isShown, fields));
        EXPECT_EQ(Find("Offer").IsActive(), isShown) << fields;
        Screens().HideCurrentScreen({}, {.ShouldHideWithAnimation = false});
    }
}

}  // namespace
}  // namespace knockabout
