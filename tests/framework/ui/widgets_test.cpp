/*
 * Exercises the small UI widgets: safe area, content fitting, pooled elements, stepped progress
 * bars, the sweeper, labels and the name field. Most tests describe a screen in markup, let the
 * world run so that layout and animations catch up, and then look up the objects by name. The bar
 * tests share a fixture that builds a bar with four marks and condenses their state into one
 * string. The test types at the top must be registered with the fixture before markup can name
 * them.
 */
#include "engine/device/device.h"
#include "engine/input/input_state.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/widgets/elements_creator.h"
#include "framework/ui/widgets/ping_pong_ui_element.h"
#include "framework/ui/widgets/progress_controller.h"
#include "framework/ui/widgets/safe_area.h"
#include "services/statistics/statistics_manager.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

// Gives the template instance a plain class name, which the type registry and the markup can use.
class IconRow final : public ElementsCreator<Image> {};

// Counts its payouts instead of granting anything, so a reward that is paid twice or skipped shows
// up as a number.
struct CountingMark final : ProgressRewardElementBase {
    void GetReward() override { ++Rewards; }
    int Rewards = 0;
};

// Keeps the progress in a plain field. Writing Steps does not tell the bar, so RefreshProgress()
// has to follow, whereas the bar itself writes through SetCurrentProgress(), for instance when it
// starts over.
struct StepsBar final : ProgressBarController {
    int CurrentProgress() const override { return Steps; }
    void SetCurrentProgress(int steps) override { Steps = steps; }
    int Steps = 0;
};

class WidgetsTest : public ScreensFixture {
protected:
    WidgetsTest()
        : ScreensFixture([](TypeRegistry& types) {
              types.Add<IconRow>();
              types.Add<CountingMark>();
              types.Add<StepsBar>();
          }) {}

    // Builds a bar whose four marks stand one step apart, so three steps fill it to 0.75. The
    // extra fields are inserted inside the StepsBar block. The Mark template has to be added
    // before ShowWith(), because the children refer to it.
    StepsBar& BarOfFourMarks(std::string_view fields) {
        world.AddFile("Mark.template",
                      "{CountingMark: {completeSwitcher: {enabledObjects: [Tick]}}, children: [{name: Tick}]}");
        ShowWith(fmt::format(R"({{template: Ui/Kit/Bar,
            StepsBar: {{resultProgress: Fill, fillDelay: 0.1, fillDuration: 0.2, progressRewardElementBases: [A, B, C, D], {}}},
            children: [{{template: Mark, name: A}}, {{template: Mark, name: B}}, {{template: Mark, name: C}}, {{template: Mark, name: D}}]}})",
                             fields));
        return Get<StepsBar>("Bar");
    }

    /// For each mark "-" or, if it is ticked, "x", and how often it has paid.
    std::string Marks() {
        std::string marks;
        // One step reached and paid gives "x1-0-0-0". A tick and a payout are separate facts, so
        // "x0" is a mark that was ticked without paying.
        for (const std::string name : {"A", "B", "C", "D"})
            marks += fmt::format("{}{}", Find(name + "/Tick").IsActive() ? 'x' : '-', Get<CountingMark>(name).Rewards);
        return marks;
    }

    void Advance(StepsBar& bar, int steps) {
        bar.Steps = steps;
        bar.RefreshProgress();
        // Covers the fill delay of 0.1 and the fill duration of 0.2 seconds, so the marks have
        // settled when this returns.
        world.Run(0.5f);
    }
};

TEST_F(WidgetsTest, TheSafeAreaIsCentredAndOnlyCutsTheAxesAskedFor) {
    App().SetScreenSize({1000, 2000});
    App().GetDevice().SetInsets({.Left = 100, .Top = 400});
    // The left inset is 100 of 1000 and the top one 400 of 2000, giving 0.1 and 0.2. The same
    // share is taken off the opposite side, so Horizontal spans 0.1 to 0.9 although the right
    // inset is zero.
    const std::pair<const char*, Vector2> cases[] = {
        {"Default", {0.1f, 0.2f}}, {"None", {0.1f, 0.2f}}, {"Horizontal", {0.1f, 0}}, {"Vertical", {0, 0.2f}}};
    for (const auto& [type, inset] : cases) {
        const auto& rect = world.Spawn<RectTransform>(
            fmt::format("{{base: Ui/Kit/SafeArea, SafeAreaController: {{safeAreaType: {}}}}}", type));
        EXPECT_EQ(rect.AnchorMin(), inset) << type;
        EXPECT_EQ(rect.AnchorMax(), 1.0f - inset) << type;
    }
    // Without the template, the anchor stays at the centre despite the same insets.
    const auto& centred = world.Spawn<RectTransform>("{RectTransform: {}, SafeAreaController: {}}");
    EXPECT_EQ(centred.AnchorMin(), Vector2(0.5f));
}

TEST_F(WidgetsTest, RectanglesFollowTheirContent) {
    ShowWith(R"(
        {name: Plate, RectTransform: {size: 10},
         CustomContentSizeFitter: {sourceRect: Source, horizontalFit: PreferredSize, verticalFit: MinSize, horizontalPadding: 40}},
        {name: Source, RectTransform: {}, LayoutElement: {minSize: [1, 70], preferredSize: [300, 200]}},
        {name: Wide, RectTransform: {size: [192, 1]}, Image: {sprite: Sprites/Flags/Japan}, ImageScaler: {scaleType: Width}},
        {name: Tall, RectTransform: {size: [1, 34]}, Image: {sprite: Sprites/Flags/Japan}, ImageScaler: {scaleType: Height}})");
    world.Step(2);
    // The width is the preferred 300 plus the padding of 40. The height is the minimum of 70,
    // which gets no padding as that was set for the horizontal axis.
    EXPECT_EQ(Get<RectTransform>("Plate").Size(), Vector2(340, 70));
    EXPECT_EQ(Get<RectTransform>("Tall").Size(), Vector2(48, 34));
    // No frame runs before the next check, so the scaler has to correct the height at once. The
    // flag is 48 by 34, hence 96 by 68.
    Get<RectTransform>("Wide").SetWidth(96);
    EXPECT_EQ(Get<RectTransform>("Wide").Size(), Vector2(96, 68));
}

TEST_F(WidgetsTest, SpareCopiesAreKeptSwitchedOff) {
    auto& row = world.Spawn<IconRow>("IconRow: {elementTemplate: Ui/Kit/Icon, createRoot: .}");
    row.Refresh(5);
    row.Refresh(3);
    // All five copies still exist, but the search through the children skips inactive ones and
    // finds three. Index 3 is the first spare.
    EXPECT_EQ(row.CreatedElements().size(), 5u);
    EXPECT_EQ(row.Owner().GetComponentsInChildren<Image>().size(), 3u);
    EXPECT_FALSE(row.CreatedElements()[3]->Owner().IsActive());
    row.Refresh();
    EXPECT_EQ(row.Owner().GetComponentsInChildren<Image>().size(), 0u);
}

TEST_F(WidgetsTest, ASteppedBarPaysEachMarkOnceAndStartsOver) {
    StepsBar& bar = BarOfFourMarks("shouldResetProgressAfterComplete: true, shouldRefreshProgressAfterComplete: true");
    int completions = 0;
    bar.OnProgressReached.Add([&] { ++completions; });
    bar.Steps = 1;
    bar.Create();
    // A mark already reached when the bar is created is ticked but not paid.
    EXPECT_EQ(Marks(), "x0-0-0-0");

    bar.Steps = 2;
    bar.RefreshProgress();
    // The move to 3 comes before any time has passed since the move to 2. B and C must still be
    // paid once each.
    Advance(bar, 3);
    EXPECT_EQ(Marks(), "x0x1x1-0");
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 0.75f);
    // A value beyond the last mark changes nothing, neither ticks nor payouts, and it does not
    // count as a completion.
    Advance(bar, 99);
    EXPECT_EQ(Marks(), "x0x1x1-0");

    Advance(bar, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar.Steps, 0);
    // The reset clears the ticks and the steps, while the counters keep what was paid: D has now
    // paid once and A still has not.
    EXPECT_EQ(Marks(), "-0-1-1-1");
}

TEST_F(WidgetsTest, FakeProgressGivesTheLastStepAwayUnpaid) {
    StepsBar& bar = BarOfFourMarks("shouldUseFakeProgress: true");
    // A negative start reaches no mark, so A is still unpaid after Create() and pays later.
    bar.Steps = -7;
    bar.Create();
    Advance(bar, 3);
    EXPECT_TRUE(bar.IsProgressCompleted());
    // Three real steps complete the four-mark bar. D is ticked by the extra step and pays nothing.
    EXPECT_EQ(Marks(), "x1x1x1x0");
}

TEST_F(WidgetsTest, TheSweeperStartsOverUntilItIsStopped) {
    ShowWith(
        R"({name: Track, RectTransform: {size: [500, 300]}, children: [{name: Dot, RectTransform: {anchor: BottomLeft}}],
                 PingPongUiElement: {target: Dot, rootRect: ., sizeOffset: 100, duration: 1, axis: [X, Y]}})");
    auto& sweeper = Get<PingPongUiElement>("Track");
    sweeper.StartMoving();
    world.Run(1.5f);
    sweeper.StopMoving();
    // Had the sweep gone on, the total of 3.7 seconds would put the progress near 0.7 instead of
    // 0.5.
    world.Run(2.2f);
    EXPECT_NEAR(sweeper.Progress(), 0.5f, 0.04f);
    EXPECT_NEAR(Get<RectTransform>("Dot").AnchoredPosition().y, 150, 8);
}

TEST_F(WidgetsTest, LabelsShowTheLevelAndTheFrameRate) {
    StatisticsManager::Instance().SetCompletedLevelsCount(4);
    ShowWith(R"({template: Ui/Kit/Label, name: Usual, UiLevelNumber: {}},
                {template: Ui/Kit/Label, name: Own, UiLevelNumber: {offset: 2, shouldUseCustomFormat: true, customFormat: "#{0}"}})");
    // Four completed levels give 5 by default. An offset of 2 replaces that step of one rather
    // than adding to it, giving 6 and not 7.
    EXPECT_EQ(Get<Text>("Usual").GetText(), "Level 5");
    EXPECT_EQ(Get<Text>("Own").GetText(), "#6");

    Screens().SetIsFpsCounterAvailable(true);
    world.Run(2);
    EXPECT_EQ(world.GetScene().FindActive("FrameCounter")->GetComponentInChildren<Text>()->GetText(), "60 fps");
}

TEST_F(WidgetsTest, ATypedNameIsSavedAndAClearedOneIsTheDefault) {
    ShowWith("{template: Ui/Parts/NameField}");
    Tap("NameField");
    App().Input().Type({KeyStroke::Kind::Text, "Zoë"});
    world.Step();

    // The field has to be built again after this, so the name it shows must come from what was
    // saved.
    world.Restart();
    ScreenBase& screen = ShowWith("{template: Ui/Parts/NameField}");
    EXPECT_EQ(Get<InputField>("NameField").GetText(), "Zoë");
    Tap("NameField");
    App().Input().Type({KeyStroke::Kind::Clear, ""});
    world.Step();
    // Showing the screen again must leave the field blank: the default name is what PlayerName()
    // returns, not text put into the field.
    Screens().ShowScreen(&screen);
    world.Run(1);
    EXPECT_EQ(StatisticsManager::Instance().PlayerName(), "Player");
    EXPECT_EQ(Get<InputField>("NameField").GetText(), "");
}

}  // namespace
}  // namespace knockabout
