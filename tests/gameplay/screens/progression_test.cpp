/*
 * Covers progression from plain numbers to the animated bar. A controller turns a value into a
 * level and a ratio using rising thresholds, and reports level changes through callbacks. The bar
 * receives that controller through the show info, then follows later SetCurrentValue calls with
 * two fills, a caption and a crown for the maximum.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/screens/progression/progression_controller.h"
#include "gameplay/screens/progression/progression_ui_controller.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Hands the controller to the screen by plain pointer without owning it, so the controller must
// outlive its use there.
struct ProgressionShowInfo final : ScreenBaseShowInfo, IProgressionScreenShowInfo {
    explicit ProgressionShowInfo(CommonProgressionController& controller) : Controller(&controller) {}
    CommonProgressionController& ProgressionController() const override { return *Controller; }

    CommonProgressionController* Controller;
};

class ProgressionTest : public ScreensFixture {
protected:
    void ShowBar(CommonProgressionController& progression) {
        Screens().ShowScreen(&MakeScreen(R"(
            base: Ui/Kit/Screen
            PlainScreen: {}
            CommonProgressionUiController: {changeFillDuration: 1, changeFillDelay: 0.2, progressionText: Label,
                currentFillBar: Front/Fill, fallingFillBar: Back/Fill, maxLevelSwitcher: {enabledObjects: [Crown]}}
            children: [{template: Ui/Kit/Label}, {template: Ui/Kit/Bar, name: Front}, {template: Ui/Kit/Bar, name: Back}, {name: Crown}])"),
                             ProgressionShowInfo(progression));
    }
    float Fill(const std::string& bar) { return Get<Image>(bar + "/Fill").FillAmount(); }
    const std::string& Caption() { return Get<Text>("Label").GetText(); }

    // The thresholds are running totals: level 0 spans 0 to 10, level 1 spans 10 to 30 and level 2
    // spans 30 to 60. A value on a threshold belongs to the level above, except at the top.
    CommonProgressionSettings& settings =
        world.Make<CommonProgressionSettings>("{type: CommonProgressionSettings, progression: [10, 30, 60]}");
};

TEST_F(ProgressionTest, ValuesFallIntoLevels) {
    CommonProgressionController progression({&settings});
    std::vector<int> levels;
    int emptied = 0;
    progression.OnLevelChanged.Add([&](int level) { levels.push_back(level); });
    progression.OnProgressEmptied.Add([&] { ++emptied; });

    // 45 is halfway from 30 to 60, hence 0.5. 99 and -4 lie outside the range and give the ratios
    // of its ends, 1 and 0.
    const std::pair<float, float> ratios[] = {{5, 0.5f}, {30, 0}, {45, 0.5f}, {99, 1}, {-4, 0}};
    for (const auto& [value, ratio] : ratios) {
        progression.SetCurrentValue(value);
        EXPECT_FLOAT_EQ(progression.RatioForValue(progression.CurrentValue()), ratio) << value;
        EXPECT_EQ(progression.IsMax(), value == 99);
    }
    // The jump from 5 to 30 reports level 2 once and never level 1; 45 and 99 stay in level 2 and
    // report nothing.
    EXPECT_THAT(levels, ElementsAre(2, 0));
    EXPECT_EQ(emptied, 1);

    // The second argument caps the level at 1, so 99 stops at the full end of that level instead
    // of entering level 2.
    CommonProgressionController capped({&settings, 1});
    capped.SetCurrentValue(99);
    EXPECT_EQ(capped.CurrentLevel(), 1);
    EXPECT_EQ(capped.RatioForValue(capped.CurrentValue()), 1);
}

TEST_F(ProgressionTest, ImpossibleSettingsAreRefused) {
    // Two thresholds give levels 0 and 1, so a maxLevel of 2 points past the last one.
    EXPECT_THAT(world.Refusal("{type: CommonProgressionSettings, progression: [10, 30], maxLevel: 2}", ".asset"),
                HasSubstr("maxLevel"));
    EXPECT_THAT(world.Refusal("{type: CommonProgressionSettings, progression: [10, 10]}", ".asset"),
                HasSubstr("rising"));
}

TEST_F(ProgressionTest, TheBarRunsThroughEveryLevelOnItsWay) {
    CommonProgressionController progression({&settings});
    progression.SetCurrentValue(5);
    ShowBar(progression);

    progression.SetCurrentValue(35);
    world.Run(0.15f);
    // The 0.2 second delay has not passed, so the front fill still shows 5 of 10, while the back
    // fill has already jumped to the end of this level.
    EXPECT_EQ(Fill("Front"), 0.5f);
    EXPECT_EQ(Fill("Back"), 1);
    world.Run(0.5f);
    // 0.65 seconds in, the front fill is on its way through the middle level. Captions count from
    // one, so level index 1 reads "Level 2".
    EXPECT_EQ(Caption(), "Level 2");
    world.Run(0.7f);
    EXPECT_EQ(Caption(), "Level 3");
    // Delay and run together take 1.2 seconds, and 1.35 have passed. 35 is 5 into a level 30 wide,
    // which gives 1/6.
    EXPECT_FLOAT_EQ(Fill("Front"), 1 / 6.0f);

    progression.SetCurrentValue(60);
    world.Run(1.4f);
    EXPECT_EQ(Caption(), "Level Max");
    EXPECT_TRUE(Find("Crown").IsActive());

    // On a fall the two fills swap parts: the front drops at once to the start of level 1, and the
    // back starts full and drains after the delay.
    progression.SetCurrentValue(10);
    EXPECT_EQ(Fill("Front"), 0);
    EXPECT_EQ(Fill("Back"), 1);
    EXPECT_FALSE(Find("Crown").IsActive());
    world.Run(1.4f);
    EXPECT_EQ(Caption(), "Level 2");
    EXPECT_EQ(Fill("Back"), 0);
}

}  // namespace
}  // namespace knockabout
