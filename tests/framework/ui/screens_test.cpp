/*
 * Drives the screens manager through shows, hides, popups, blocks, the overlay and the curtain,
 * and checks which screen is current, what is drawn and what can be tapped. Requests are often
 * made back to back or part-way through an animation, because a transition that is overtaken must
 * neither finish later nor leave buttons dead. Checks right after a call cover what has to happen
 * at once; those after Step or Run cover what takes frames.
 */
#include "engine/audio/audio_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_keys.h"
#include "framework/core/events/events_manager.h"
#include "framework/core/time/time_manager.h"
#include "framework/ui/screens/transition_popup.h"
#include "framework/ui/toasts/toast_popup.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScreensTest : public ScreensFixture {
protected:
    /// Its only button has that name.
    PlainScreen& ScreenWithButton(std::string_view name) {
        // The doubled braces are literal ones for the format; the single pair at the end takes the
        // button's name.
        return MakeScreen(fmt::format(
            "{{base: Ui/Kit/Screen, PlainScreen: {{}}, children: [{{template: Ui/Kit/Button, name: {}}}]}}", name));
    }
    PlainPopup& MakePopup() {
        return MakeScreen<PlainPopup>("{base: Ui/Kit/Popup, PlainPopup: {closeButtons: [Close]}}");
    }
    static float AlphaOf(const ScreenBase& screen) { return screen.GetComponent<CanvasGroup>()->Alpha(); }
    /// How strongly it is drawn: what the groups that hold it leave of it.
    static float OpacityOf(const SceneObject& object) {
        // Groups multiply up the chain of parents, so 0.5 inside 0.5 leaves 0.25. An object
        // without a group changes nothing.
        float opacity = 1;
        for (const SceneObject* held = &object; held; held = held->Parent()) {
            if (const auto* group = held->GetComponent<CanvasGroup>()) opacity *= group->Alpha();
        }
        return opacity;
    }
    /// Its panel at full size over its backdrop at full strength.
    static bool IsAtRest(const PopupBase& popup) {
        // Compared exactly, so an animation must end on its final values and not merely near them.
        return popup.Owner().Find("Safe")->LocalScale().x == 1 && OpacityOf(*popup.Owner().Find("Backdrop")) == 1;
    }
    // A later sibling is drawn over an earlier one. The comparison means something only for
    // screens under the same parent.
    static bool IsAbove(const ScreenBase& a, const ScreenBase& b) {
        return a.Owner().SiblingIndex() > b.Owner().SiblingIndex();
    }
};

TEST_F(ScreensTest, TheNextScreenWaitsForTheOldOneToFadeOut) {
    PlainScreen& menu = ScreenWithButton("Play");
    PlainScreen& shop = ScreenWithButton("Buy");
    Screens().ShowScreen(&menu);
    // The requested screen is current at once, before it has faded in.
    EXPECT_EQ(Screens().GetCurrentScreen(), &menu);
    world.Run(0.5f);
    EXPECT_THAT(Targets(), ElementsAre("Play"));

    Screens().ShowScreen(&shop);
    // Two frames into the fade the old screen is still there and the new one is not, and neither
    // takes a tap that could start a second change.
    world.Step(2);
    EXPECT_TRUE(menu.IsActive());
    EXPECT_FALSE(shop.IsActive());
    EXPECT_THAT(Targets(), IsEmpty());

    ASSERT_TRUE(world.RunUntil([&] { return shop.IsActive(); }));
    // Checked on the first frame on which the shop is active, so a frame at full strength would be
    // caught.
    EXPECT_LT(AlphaOf(shop), 0.5f) << "it flashed up before fading in";
    EXPECT_FALSE(menu.IsActive());
    EXPECT_EQ(Screens().GetCurrentScreen(), &shop);
    // The new screen can be tapped from that first frame and does not wait for its fade to end.
    EXPECT_THAT(Targets(), ElementsAre("Buy"));
}

TEST_F(ScreensTest, OfTwoQuickRequestsTheLastWins) {
    PlainScreen& first = MakeScreen();
    PlainScreen& second = MakeScreen();
    PlainScreen& third = MakeScreen();
    // No frame runs between the three requests, so both earlier ones are overtaken. The second
    // must not turn up once the first has faded out.
    Screens().ShowScreen(&first);
    Screens().ShowScreen(&second);
    Screens().ShowScreen(&third);
    world.Run(1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(Screens().GetCurrentScreen(), &third);
}

TEST_F(ScreensTest, AScreenShownAgainGivesWayToTheOneAskedForRightAfter) {
    PlainScreen& menu = MakeScreen();
    PlainScreen& shop = MakeScreen();
    Screens().ShowScreen(&menu);
    world.Run(0.5f);
    // Showing the current screen again starts a change of its own; the request right after it must
    // win, and the menu must not come back when that change ends.
    Screens().ShowScreen(&menu);
    Screens().ShowScreen(&shop);
    world.Run(1);
    EXPECT_EQ(Screens().GetCurrentScreen(), &shop);
    EXPECT_TRUE(shop.IsActive());
    EXPECT_FALSE(menu.IsActive());
}

TEST_F(ScreensTest, AScreenThatIsShownAgainComesBackWithWorkingButtons) {
    PlainScreen& menu = ScreenWithButton("Play");
    ScreenBaseShowInfo atOnce;
    atOnce.ShouldShowWithAnimation = false;
    // The menu returns to itself with a fade, without one, and from the callback of a hide that
    // finishes at once. In each case it must end opaque, with one show reported.
    const Callback waysBack[] = {
        [&] { Screens().ShowScreen(&menu); },
        [&] { Screens().ShowScreen(&menu, atOnce); },
        [&] { Screens().HideCurrentScreen([&] { Screens().ShowScreen(&menu); }, {.ShouldHideWithAnimation = false}); },
    };
    Screens().ShowScreen(&menu);
    for (const Callback& showAgain : waysBack) {
        int shows = 0;
        menu.OnShown.Add([&] { ++shows; });
        showAgain();
        world.Run(1);
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(AlphaOf(menu), 1);
        // The click sound proves that the tap reached the button. Earlier rounds add to the
        // history, so the count is compared with the one just before the tap.
        const std::size_t clicks = App().Audio().History().size();
        Tap("Play");
        EXPECT_EQ(App().Audio().History().size(), clicks + 1);
    }
}

TEST_F(ScreensTest, EventsComeOnceAndDependentsFollow) {
    ScreenBase& screen =
        ShowWith("{template: Ui/Kit/Screen, name: Extra, PlainScreen: {}}, {name: Model}, {name: Away}",
                 "dependencyScreens: [Extra], showObjectsSwitcher: {enabledObjects: [Model], disabledObjects: [Away]}");
    EXPECT_TRUE(Get<ScreenBase>("Extra").IsActive());
    EXPECT_TRUE(Find("Model").IsActive());
    EXPECT_FALSE(Find("Away").IsActive());
    // The name comes from the class of the screen and not from its object.
    EXPECT_EQ(screen.SnakeCaseScreenName(), "plain_screen");

    std::vector<std::string> heard;
    screen.OnStartHide.Add([&] { heard.emplace_back("start"); });
    screen.OnHide.Add([&] { heard.emplace_back("hidden"); });
    // Without animation the hide is complete when the call returns, so the dependent screen and
    // the switched object are checked without a step.
    Screens().HideCurrentScreen({}, {.ShouldHideWithAnimation = false});
    EXPECT_FALSE(Get<ScreenBase>("Extra").IsActive());
    EXPECT_FALSE(Find("Model").IsActive());
    Screens().ShowScreen(&screen);
    Screens().HideCurrentScreen({});
    world.Run(1);
    // The first hide is immediate: it skips the start event and raises "hidden". The second is
    // animated and raises "start". Its end adds no further "hidden", because a handler is dropped
    // once it has been raised.
    EXPECT_THAT(heard, ElementsAre("hidden", "start"));
}

TEST_F(ScreensTest, TheCatalogueMakesEachScreenOnceAndNamesWhatItLacks) {
    auto* toastTemplate = App().Assets().Load<ToastPopup>("Ui/Screens/ToastPopup");
    // The template serves as a pattern: what is shown is an instance made from it, and asking by
    // type later returns that same instance and not a second one.
    ToastPopup* shown = Screens().ShowPopup(toastTemplate);
    EXPECT_NE(shown, toastTemplate);
    EXPECT_EQ(Screens().GetScreen<ToastPopup>(), shown);

    // A type that the catalogue lacks gives null and an error naming the type, so callers must be
    // ready for null.
    EXPECT_EQ(Screens().ShowScreen<PlainScreen>(), nullptr);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Can't find screen PlainScreen")));
}

TEST_F(ScreensTest, PopupsPileUpAndOneShownAgainOnlyComesToTheTop) {
    Screens().ShowScreen(&ScreenWithButton("Play"));
    PlainPopup& gift = MakePopup();
    PlainPopup& offer = MakePopup();
    Screens().ShowPopup(&gift);
    Screens().ShowPopup(&offer);
    // The popup was shown above, so a handler added now must stay silent when the popup merely
    // moves to the top.
    gift.OnShown.Add([] { ADD_FAILURE() << "shown twice"; });
    Screens().ShowPopup(&gift);
    world.Run(0.5f);
    // Both popups have a button of this name and the tap goes to the upper one. That gift closes,
    // and not offer, shows that it came to the top.
    Tap("Close");
    world.Run(0.5f);
    EXPECT_FALSE(gift.IsActive());
    EXPECT_TRUE(offer.IsActive());
    // With the last popup gone, the screen beneath takes taps again.
    offer.ClosePopup();
    world.Run(0.5f);
    EXPECT_THAT(Targets(), ElementsAre("Play"));
}

TEST_F(ScreensTest, ABlockIsLiftedOnlyByItsHolderAsOftenAsItWasPutUp) {
    Screens().ShowScreen(&ScreenWithButton("Play"));
    PlainPopup& notice = MakePopup();
    const SceneObject& search = CreateObject("Search");
    SceneObject& flight = CreateObject("Flight");
    // Blocks are counted by holder: two for search and one for flight.
    Screens().BlockUi(search);
    Screens().BlockUi(search);
    Screens().BlockUi(flight);
    // Meanwhile a popup closes, the curtain closes and opens again, and one holder lifts one of its blocks.
    Screens().ShowPopup(&notice);
    // The closing popup and the curtain may take away their own blocks but not those of others.
    // The callback runs once the curtain covers the view and sends it away again.
    notice.ClosePopup();
    Screens().ShowPopup<TransitionPopup>(CommonTransitionPopupShowInfo([] { Screens().HidePopup<TransitionPopup>(); }));
    ASSERT_TRUE(world.RunUntil([] { return !Screens().GetScreen<TransitionPopup>()->IsActive(); }));
    Screens().UnBlockUi(search);
    world.Run(0.5f);
    // One block of search and one of flight are left.
    EXPECT_TRUE(Screens().IsUiBlocked());
    EXPECT_THAT(Targets(), IsEmpty());

    Screens().UnBlockUi(search);
    // The step lets the destruction take effect. The further lift for search has nothing to take,
    // and must not push the count below zero or use up a block of another holder.
    Destroy(&flight);
    world.Step();
    Screens().UnBlockUi(search);
    EXPECT_FALSE(Screens().IsUiBlocked()) << "a block whose holder has gone lapses";
    world.Run(0.5f);
    EXPECT_THAT(Targets(), ElementsAre("Play"));
}

TEST_F(ScreensTest, APopupShownWhileItLeavesIsVisibleAndStays) {
    PlainPopup& popup = MakePopup();
    // Zero frames reopens the popup in the same frame that closed it; four frames does so in the
    // middle of its way out.
    for (const int frames : {0, 4}) {
        Screens().ShowPopup(&popup);
        world.Run(0.5f);
        bool hasHidden = false;
        popup.OnHide.Add([&] { hasHidden = true; });
        popup.ClosePopup();
        world.Step(frames);
        Screens().ShowPopup(&popup);
        // Reopening ends the hide first, so those who wait for it are still told.
        EXPECT_TRUE(hasHidden);
        // Longer than the hide would have taken, so one left running would have removed the popup
        // by now.
        world.Run(1);
        EXPECT_TRUE(IsAtRest(popup));
        EXPECT_THAT(Targets(), ElementsAre("Close"));
    }
}

// Only its backdrop lets what is beneath show through, as it dims it; the panel is never see-through.
TEST_F(ScreensTest, APopupIsDrawnWholeAboveWhatItCoversFromItsFirstFrameToItsLast) {
    PlainScreen& page = ScreenWithButton("Play");
    Screens().ShowScreen(&page);
    world.Run(0.5f);
    PlainPopup& gift = MakePopup();
    PlainPopup& offer = MakePopup();
    // Gift is checked over the page and then offer over gift, as a popup can cover a screen or
    // another popup.
    for (const auto& [popup, beneath] : {std::pair<PopupBase*, ScreenBase*>{&gift, &page}, {&offer, &gift}}) {
        Screens().ShowPopup(popup);
        for (int frame = 0; frame < 30; ++frame) {
            // Looked at before the step, so that the very first frame counts too.
            EXPECT_TRUE(IsAbove(*popup, *beneath));
            EXPECT_EQ(OpacityOf(*popup->Owner().Find("Panel")), 1) << "frame " << frame << " of its show";
            world.Step();
        }
        EXPECT_TRUE(IsAtRest(*popup));
    }
    offer.ClosePopup();
    for (int frame = 0; offer.IsActive(); ++frame) {
        // Bounds the loop: a popup that does not finish hiding fails the test here instead of
        // hanging it.
        ASSERT_LT(frame, 30);
        EXPECT_EQ(OpacityOf(*offer.Owner().Find("Panel")), 1) << "frame " << frame << " of its hide";
        world.Step();
    }
}

TEST_F(ScreensTest, TheOverlayAccompaniesWhatIsListedForIt) {
    world.AddFile("Overlay.template", "{base: Ui/Kit/Screen, PlainScreen: {}}");
    // The overlay and the list of what it goes with are settings of the manager, so the test
    // spawns one with its own values.
    world
        .Spawn(R"(children:
      - template: Templates/ScreensManager
        ScreensManager: {universalScreenTemplate: Overlay, screensAssetsWithUniversalScreen: [Ui/Screens/ToastPopup]})")
        .Children()
        .front()
        ->SetName("ScreensManager");
    const ScreenBase& overlay = *Screens().GetUniversalScreen();
    ToastPopup& listed = *Screens().GetScreen<ToastPopup>();
    PlainPopup& unlisted = MakePopup();

    Screens().ShowScreen(&listed);
    Screens().ShowPopup(&unlisted);
    // From bottom to top: the listed screen, the overlay, then the popup that is not listed.
    // Closing that popup leaves the overlay, as its screen is still there.
    EXPECT_TRUE(overlay.IsActive());
    EXPECT_TRUE(IsAbove(overlay, listed));
    EXPECT_TRUE(IsAbove(unlisted, overlay));
    unlisted.ClosePopup();
    EXPECT_TRUE(overlay.IsActive());

    // An unlisted screen takes over and the overlay goes at once, although the manager and its
    // list are unchanged.
    Screens().ShowScreen(&MakeScreen());
    EXPECT_FALSE(overlay.IsActive());
    // What was shown as a screen before is now a popup; being listed counts in either role, and
    // the overlay comes up above it and leaves with it.
    Screens().ShowPopup(&listed);
    EXPECT_TRUE(overlay.IsActive());
    EXPECT_TRUE(IsAbove(overlay, listed));
    listed.ClosePopup();
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(ScreensTest, TheOverlayComesInAsItsScreenDoes) {
    world.AddFile("Overlay.template", "{base: Ui/Kit/Screen, PlainScreen: {}}");
    // The file bears the name of the class. The screens shown below are made by MakeScreen and not
    // taken from the catalogue, yet they count as listed.
    world.AddFile("Listed/PlainScreen.template", "{base: Ui/Kit/Screen, PlainScreen: {}}");
    world
        .Spawn(R"(children:
      - template: Templates/ScreensManager
        ScreensManager: {universalScreenTemplate: Overlay, screensAssetsWithUniversalScreen: [Listed/PlainScreen]})")
        .Children()
        .front()
        ->SetName("ScreensManager");
    const ScreenBase& overlay = *Screens().GetUniversalScreen();
    for (const bool isAnimated : {false, true}) {
        ScreenBaseShowInfo info;
        info.ShouldShowWithAnimation = isAnimated;
        PlainScreen& listed = *Screens().ShowScreen(&MakeScreen(), info);
        world.Step();
        // One step in, both are at 1 without animation, and equally far below 1 with it, so the
        // overlay neither flashes up ahead of its screen nor lags behind.
        EXPECT_EQ(AlphaOf(overlay), AlphaOf(listed)) << isAnimated;
        EXPECT_EQ(AlphaOf(overlay) < 1, isAnimated);
        // Removed at once, so the next round brings the overlay in anew.
        Screens().HideCurrentScreen({}, {.ShouldHideWithAnimation = false});
    }
}

TEST_F(ScreensTest, PreloadingCreatesTheCatalogueHidden) {
    world.Spawn(
        "children: [{template: Templates/ScreensManager, ScreensManager: {screensAssets: [Ui/Screens/ToastPopup, "
        "Ui/Screens/TransitionPopup]}}]");
    // Makes the toast before the preloading, which must then find it and not add a second.
    Screens().GetScreen<ToastPopup>();
    Screens().LoadAllScreensAsync();
    // Loading goes on over several frames, so time has to pass before the count.
    world.Run(3);
    EXPECT_EQ(world.GetScene().FindComponents<ToastPopup>().size(), 1u);
    const auto curtains = world.GetScene().FindComponents<TransitionPopup>();
    ASSERT_EQ(curtains.size(), 1u);
    // The curtain was made by the preloading alone and must not appear because of it.
    EXPECT_FALSE(curtains[0]->IsActive());
}

TEST_F(ScreensTest, TheCurtainBlocksUntilItCoversAndCanCloseAgainWhileItOpens) {
    Screens().ShowScreen(&ScreenWithButton("Play"));
    // The curtain has to run on unscaled time, or it would not close while the game stands still.
    TimeManager::Instance().SetTimeScale(0);
    int covered = 0;
    // Runs when the view is covered; hiding the popup is what opens the curtain again.
    const CommonTransitionPopupShowInfo transition([&] {
        ++covered;
        Screens().HidePopup<TransitionPopup>();
    });

    // The second round begins while the curtain of the first is still opening, so it has to turn
    // back and cover again, with its callback run once more.
    for (const int expected : {1, 2}) {
        Screens().ShowPopup<TransitionPopup>(transition);
        world.Step(3);
        EXPECT_TRUE(Screens().IsUiBlocked());
        EXPECT_THAT(Targets(), IsEmpty());
        ASSERT_TRUE(world.RunUntil([&] { return covered == expected; }));
        world.Step(5);
        // Five frames after covering, the curtain is still opening but no longer blocks: the
        // button beneath can be tapped already.
        EXPECT_TRUE(Screens().GetScreen<TransitionPopup>()->IsActive());
        EXPECT_THAT(Targets(), ElementsAre("Play"));
    }
    world.Run(1);
    // The event that reports a closed curtain comes once more with no transition under way; the
    // callback must not run a third time, nor the curtain return.
    EventsManager::Instance().Send(AnimationEventKeys::CommonTransitionAnimationShowed);
    EXPECT_EQ(covered, 2);
    EXPECT_FALSE(Screens().GetScreen<TransitionPopup>()->IsActive());
    // One pair of sounds for a round, including the round that interrupts the opening.
    EXPECT_THAT(App().Audio().History(), ElementsAre("CurtainClose", "CurtainOpen", "CurtainClose", "CurtainOpen"));
}

}  // namespace
}  // namespace knockabout
