/*
 * Checks the core helpers against small inputs whose results can be worked out by hand. The
 * fixture builds a new world for a test, in which Knobs can be named in content, so ranges and
 * switchers are parsed from text as they are in content files. Helpers that draw at random are
 * called a hundred times and judged by the set of results. Fog and debug lines change with time,
 * so their tests step the world between a call and its check.
 */
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "framework/core/utils/bezier_utils.h"
#include "framework/core/utils/component_utils.h"
#include "framework/core/utils/debug_utils.h"
#include "framework/core/utils/layer_utills.h"
#include "framework/core/utils/list_utills.h"
#include "framework/core/utils/renderer_utils.h"
#include "framework/core/utils/string_utils.h"
#include "framework/core/values/custom_list.h"
#include "framework/core/values/min_max.h"
#include "framework/core/values/objects_switcher.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

// Carries the two value types that are read from content, so that a test can write them as text
// and use what was parsed.
struct Knobs final : Component {
    // The strings are the names that the tests write in their content; a member left out here
    // could not be set from it.
    static void Describe(Fields<Knobs>& fields) {
        fields.Add("range", &Knobs::Range);
        fields.Add("switcher", &Knobs::Switcher);
    }

    MinMaxInt Range;
    ObjectsSwitcher Switcher;
};

struct Utilities : testing::Test {
    TestWorld World{[](TypeRegistry& types) { types.Add<Knobs>(); }};
};

TEST_F(Utilities, ClassNamesBecomeSnakeCase) {
    // A run of capitals stays together up to the one that begins a word, so "UIButton" splits
    // before its B. A digit stays with the lower-case word before it ("level2"), but after
    // capitals it stands alone and the capitals part too ("r_v_3"). A blank or a double underscore
    // becomes one underscore.
    const std::pair<std::string, std::string> cases[] = {{"FinishWinScreen", "finish_win_screen"},
                                                         {"UIButton", "ui_button"},
                                                         {"Level2Screen", "level2_screen"},
                                                         {"ABC", "abc"},
                                                         {"RV3Popup", "r_v_3_popup"},
                                                         {"Screen 2", "screen_2"},
                                                         {"Chest__room", "chest_room"}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(StringUtils::ToSnakeCase(name), expected);
}

TEST_F(Utilities, NamesLoseTheirExtensionAndCopySuffixes) {
    EXPECT_EQ(PathUtils::RemovePathExtension("Screens/Menu.old.asset"), "Screens/Menu.old");
    // With no dot, or nothing on one side of the last one, the result is empty and not the path as
    // it was.
    for (const char* path : {"Menu", ".asset", "Menu.", ".", ""}) EXPECT_EQ(PathUtils::RemovePathExtension(path), "");
    EXPECT_EQ(ComponentUtils::OriginalName(CreateObject(" Coin(Clone)(Clone) ")), "Coin");
}

TEST_F(Utilities, AWholeRangeIncludesBothEndsAndRoundsHalvesToEven) {
    const MinMaxInt range = World.Spawn<Knobs>("Knobs: {range: [2, 4]}").Range;
    std::set<int> drawn;
    // If the three values are equally likely, a hundred draws miss one of them with a chance of
    // about 1 in 10^17.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(range.RandomValue());
    EXPECT_EQ(drawn, (std::set{2, 3, 4}));
    // On [2, 4] the ratio 0.25 gives 2.5 and 0.75 gives 3.5; both halves go to the even neighbour,
    // 2 and 4. The ratio 0.1 gives 2.2, which RoundUp lifts to 3.
    EXPECT_EQ(range.ValueByRatio(0.25f), 2);
    EXPECT_EQ(range.ValueByRatio(0.75f), 4);
    EXPECT_EQ(range.ValueByRatio(0.1f, ValueRoundType::RoundUp), 3);
    EXPECT_NE(World.Refusal("Knobs: {range: [1, 2, 3]}"), "");
}

TEST_F(Utilities, ListsWrapAndDrawWithoutTheExcluded) {
    const std::vector list{1, 2, 3, 4, 5};
    EXPECT_EQ(ListUtills::ClampIndexCircle(list, 5), 0);
    EXPECT_EQ(ListUtills::ClampIndexCircle(list, -1), 4);
    // The sign is dropped, so -7 counts as 7 and leaves 2, where counting back from the end would
    // give 3. The smallest int has no positive twin, so negating it as an int would overflow; its
    // magnitude, 2147483648, leaves 3.
    EXPECT_EQ(ListUtills::ClampIndexByRemainder(list, -7), 2);
    EXPECT_EQ(ListUtills::ClampIndexByRemainder(list, std::numeric_limits<int>::min()), 3);
    // Excluding four of the five makes the draw certain. With nothing left the result is 0, which
    // is not in the list and so cannot pass for a drawn element.
    EXPECT_EQ(ListUtills::GetRandomElement(list, std::vector{1, 2, 4, 5}), 3);
    EXPECT_EQ(ListUtills::GetRandomElement(list, list), 0);
    EXPECT_EQ(ListUtills::GetRandomElement(std::vector{7, 8}, 7), 8);

    // Three items have 3! = 6 orders, and a fair shuffle would leave one unseen in a hundred
    // rounds less than once in a million runs.
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector three{1, 2, 3};
        ListUtills::Shuffle(three);
        orders.insert(three);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Utilities, ASwitcherActsOnlyOnAChange) {
    auto& knobs = World.Spawn<Knobs>(R"(
Knobs: {switcher: {enabledObjects: [Lit], disabledObjects: [Dark]}}
children: [{name: Lit}, {name: Dark}])");
    SceneObject* dark = knobs.Owner().Find("Dark");
    knobs.Switcher.SwitchActivity(true);
    EXPECT_FALSE(dark->IsActive());
    // Turned on behind the switcher's back, so that a repeated request which acted again would
    // show by turning it off.
    dark->SetActive(true);
    knobs.Switcher.SwitchActivity(true);
    EXPECT_TRUE(dark->IsActive());
    // After a full switch the same request must take effect again, so the switcher may not still
    // count it as a repeat.
    knobs.Switcher.SwitchFullActivity(true);
    knobs.Switcher.SwitchActivity(true);
    EXPECT_FALSE(dark->IsActive());
}

TEST_F(Utilities, FogAppearsAtOnceButChangesGradually) {
    RendererUtils::Apply({.IsFog = true, .End = 100}, 2);
    EXPECT_TRUE(RendererUtils::CurrentFogConfiguration().IsFog);
    // Fog is on already, so its end moves from 100 to 50 over 2 seconds and is near 75 after one.
    // The tolerance of 1 allows for whole frames.
    RendererUtils::Apply({.IsFog = true, .End = 50}, 2);
    World.Run(1);
    EXPECT_NEAR(RendererUtils::CurrentFogConfiguration().End, 75, 1);
}

TEST_F(Utilities, AnObjectIsStoodOnTheGroundBelowAPoint) {
    World.Spawn("{layer: Ground, BoxCollider: {size: [10, 2, 10]}}");
    SceneObject& flag = CreateObject("Flag");
    LayerUtills::LocateToNearestLayer(flag, {2, 7, 3}, LayerUtills::GetLayerMask(LayersNames::Ground));
    // The box is 2 high, so its top is at 1 and the flag stands 0.1 above it, with x and z kept
    // from the point.
    EXPECT_LT(glm::distance(flag.Position(), Vector3(2, 1.1f, 3)), 0.01f);
}

TEST_F(Utilities, ACurveIsSampledAsFarAsAsked) {
    const BezierInfo arc{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 10};
    // Halfway, the points weigh 1/4, 1/2 and 1/4: x is 0.5 + 0.5 and y is half of 2.
    EXPECT_EQ(BezierUtils::GetPoint(arc, 0.5f), Vector3(1, 1, 0));
    EXPECT_EQ(BezierUtils::GetPoints(arc).size(), 10u);
    EXPECT_EQ(BezierUtils::GetPoints(arc, 0.55f).back(), arc.Point3);
    // A small enough share gives no points, so a caller must check before taking the first or
    // last.
    EXPECT_TRUE(BezierUtils::GetPoints(arc, 0.05f).empty());
}

TEST_F(Utilities, MarksOutlineABoxCrossAPointAndTraceACurveWithItsHandles) {
    // A reference to the live list, so later checks see what is shown by then.
    const std::vector<DebugLines::Line>& lines = App().Rendering().Lines().Shown();
    DebugUtils::DrawGizmos({.Center = {1, 1, 1}, .Size = {2, 4, 6}}, {1, 1, 0});
    ASSERT_EQ(lines.size(), 12u);
    // Counts the lines that meet at a corner: 12 edges have 24 ends, which is 3 at each of 8
    // corners.
    std::map<std::tuple<float, float, float>, int> ends;
    for (const auto& line : lines) {
        // Along one axis, and as long as the box is that way.
        const Vector3 share = glm::abs(line.To - line.From) / Vector3(2, 4, 6);
        EXPECT_EQ(std::ranges::count(std::array{share.x, share.y, share.z}, 1.0f), 1);
        EXPECT_EQ(std::ranges::count(std::array{share.x, share.y, share.z}, 0.0f), 2);
        for (const Vector3 end : {line.From, line.To}) ++ends[{end.x, end.y, end.z}];
    }
    EXPECT_EQ(ends.size(), 8u);
    EXPECT_TRUE(std::ranges::all_of(ends, [](const auto& end) { return end.second == 3; }));
    // The map is sorted, so its first key is the lowest corner: the centre (1, 1, 1) less half the
    // size, (1, 2, 3).
    EXPECT_EQ(ends.begin()->first, std::tuple(0.0f, -1.0f, -2.0f));

    // Marks drawn without a duration last for one step.
    World.Step();
    EXPECT_TRUE(lines.empty());
    // Two diagonals cross at the point and reach 0.5 each way in x and y, while z stays. They are
    // to last 1 second: still there at 0.9, gone at 1.1.
    DebugUtils::DrawPoint({1, 2, 3}, {1, 0, 0}, 1, 0.5f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].From, Vector3(0.5f, 1.5f, 3));
    EXPECT_EQ(lines[0].To, Vector3(1.5f, 2.5f, 3));
    EXPECT_EQ(lines[1].From, Vector3(1.5f, 1.5f, 3));
    EXPECT_EQ(lines[1].To, Vector3(0.5f, 2.5f, 3));
    World.Run(0.9f);
    EXPECT_EQ(lines.size(), 2u);
    World.Run(0.2f);
    EXPECT_TRUE(lines.empty());

    const BezierInfo arc{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 10};
    BezierUtils::DrawGizmosForInfo(arc);
    // Two handles come first, then 11 chords from the curve's start to its end.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0].Tint, (Color{0, 1, 0}));
    EXPECT_EQ(lines[1].Tint, (Color{0, 1, 1}));
    EXPECT_EQ(lines[1].To, arc.Point3);
    EXPECT_EQ(lines[2].From, arc.Point1);
    EXPECT_EQ(lines.back().To, arc.Point3);
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].Tint, (Color{1, 0, 0}));
    for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i].From, lines[i - 1].To) << "the chords join up";
}

TEST_F(Utilities, ABigCustomListStopsDoubling) {
    CustomList<int> list(8);
    std::set<int> capacities;
    // Room goes from 4 to 8 by doubling, then by fours to 12 and 16; doubling on from 8 would skip
    // 12. The thirteenth item is the first to need 16.
    for (int item = 0; item < 13; ++item) {
        list.Add(item);
        capacities.insert(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::set{4, 8, 12, 16}));
    EXPECT_EQ(list[12], 12);
    // Index 13 lies within the room for 16 but past the 13 items held, so the check must go by the
    // count.
    EXPECT_THROW(list[13], std::out_of_range);
}

}  // namespace
}  // namespace knockabout
