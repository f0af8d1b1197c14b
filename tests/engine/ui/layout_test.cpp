/*
 * Checks where rectangles end up: on canvases in different windows, under anchors and margins, and
 * inside rows, columns, grids and size fitters. Tests show a tree, change it, let the world step
 * or rebuild the layout at once, and compare sizes and centres in canvas units. Centres are
 * measured from the middle of the screen, so a box placed there can be read as its own origin.
 */
#include "engine/ui/layout/layout.h"

#include "engine/render/camera.h"
#include "engine/scene/animated_field.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace knockabout {
namespace {

using testing::HasSubstr;

/// Follows the width of its text, as the game's size fitters do.
class Fitter final : public LayoutController {
public:
    void SetLayoutHorizontal() override {
        ++Passes;
        GetRectTransform().SetWidth(Layout::PreferredSize(GetRectTransform(), 0));
    }
    void SetLayoutVertical() override {}

    int Passes = 0;
};

class UiLayout : public UiFixture {
protected:
    // The type has to be registered before Show meets Fitter in a tree.
    UiLayout() : UiFixture([](TypeRegistry& types) { types.Add<Fitter>(); }) {}

    Vector2 SizeOf(std::string_view name) { return Get<RectTransform>(name).Size(); }
};

TEST_F(UiLayout, TheCanvasFillsItsCameraOnEveryWindow) {
    Show("{name: Corner, RectTransform: {anchor: TopRight}}");
    // The scale is the smaller of width / 1125 and height / 2000, so the canvas is at least 1125
    // by 2000 units: 1280 by 720 gives 0.36, and so 3555.56 by 2000.
    const std::pair<glm::ivec2, Vector2> windows[] = {{{540, 960}, {1125, 2000}},
                                                      {{1080, 2340}, {1125, 2437.5f}},
                                                      {{768, 1024}, {1500, 2000}},
                                                      {{1, 1}, {2000, 2000}},
                                                      {{1280, 720}, {3555.56f, 2000}}};
    for (const auto& [pixels, units] : windows) {
        App().SetScreenSize(pixels);
        // The camera moves as well, and the canvas has to follow it for Corner to stay in the
        // corner of the window.
        Find("Camera").SetPosition(Find("Camera").Position() + Vector3(1, 2, 3));
        world.Step();
        EXPECT_THAT(SizeOf("Canvas"), IsNear(units.x, units.y));
        EXPECT_THAT(Get<Camera>("Camera").WorldToScreenPoint(Find("Corner").Position()), IsNear(pixels.x, pixels.y));
        EXPECT_THAT(Get<Canvas>("Canvas").ScreenToLocal(pixels), IsNear(units.x / 2, units.y / 2));
    }
}

TEST_F(UiLayout, AnchorsAndMarginsPlaceARectangleInItsParent) {
    // The box reaches up to 300, so a top margin of 30 and half the height give 300 - 30 - 25 =
    // 245. Four margins go left, top, right, bottom: x runs from -190 to 170, which is 360 wide
    // around -10. A size on stretched anchors is added to the span between them, so 200 by 300
    // becomes 180 by 280.
    const std::tuple<std::string, Vector2, Vector2> cases[] = {
        {"size: [100, 50], position: [10, 20]", {10, 20}, {100, 50}},
        {"size: [100, 50], anchor: Top, margin: 30", {0, 245}, {100, 50}},
        {"size: [100, 50], anchor: BottomLeft, pivot: 0.5", {-200, -300}, {100, 50}},
        {"anchor: Stretch, margin: [10, 20, 30, 40]", {-10, 10}, {360, 540}},
        {"anchor: StretchBottom, size: [0, 80], margin: [50, 0]", {0, -260}, {300, 80}},
        {"anchorMin: [0.5, 0], anchorMax: [1, 0.5], size: -20", {100, -150}, {180, 280}}};
    for (const auto& [fields, center, size] : cases) {
        Show("{name: Box, RectTransform: {size: [400, 600]}, children: [{name: It, RectTransform: {" + fields + "}}]}");
        EXPECT_THAT(CenterOf("It"), IsNear(center.x, center.y)) << fields;
        EXPECT_THAT(SizeOf("It"), IsNear(size.x, size.y)) << fields;
    }
    EXPECT_THAT(world.Refusal("Image: {}"), HasSubstr("needs a RectTransform"));
}

TEST_F(UiLayout, CodeAndClipsMayMoveEitherTheObjectOrItsRectangle) {
    Show(R"({name: Box, RectTransform: {size: 400}, children: [{name: Coin, RectTransform: {anchor: Right}}]},
            {name: Other, RectTransform: {size: 100, position: [0, 500]}})");
    auto& coin = Get<RectTransform>("Coin");
    coin.Owner().SetLocalPosition({150, 10, 7});
    // The anchor is the right edge, at 200, so a local x of 150 is 50 short of it.
    EXPECT_THAT(coin.AnchoredPosition(), IsNear(-50, 10));
    Get<RectTransform>("Box").SetWidth(600);
    EXPECT_EQ(coin.Owner().LocalPosition(), Vector3(250, 10, 7)) << "it stays with its anchor";

    AnimatedField::Bind(coin.Owner(), "RectTransform.position.y")->Set(Vector4(90));
    EXPECT_THAT(CenterOf("Coin"), IsNear(250, 90));

    // By default the object stays where it is in the world; with false, as below, it keeps its
    // anchored position instead, here zero from the right edge at 300.
    coin.Owner().SetParent(&Find("Other"));
    EXPECT_THAT(CenterOf("Coin"), IsNear(250, 90));
    coin.SetAnchoredPosition({0, 0});
    coin.Owner().SetParent(&Find("Box"), false);
    EXPECT_THAT(CenterOf("Coin"), IsNear(300, 0));
}

TEST_F(UiLayout, ARowFollowsItsChildrenAsTheyComeGoAndGrow) {
    Show(R"({name: Row, RectTransform: {size: 100}, RowLayout: {spacing: 10, padding: 5, fitWidth: true}, children: [
        {name: A, RectTransform: {size: 100}}, {name: B, RectTransform: {size: 50}},
        {name: Backdrop, RectTransform: {anchor: Stretch}, LayoutElement: {ignore: true}}]})");
    // Padding, children and spacing add up to 5 + 100 + 10 + 50 + 5 = 170. The backdrop takes that
    // width without counting towards it.
    EXPECT_THAT(SizeOf("Backdrop"), IsNear(170, 100));
    EXPECT_THAT(CenterOf("B"), IsNear(55, 0));

    // The changes build on each other, so their order matters. B first gives -85 + 5 + 25 = -55;
    // with A at 200 the row is 270 wide and B is at -135 + 30 = -105; the clone adds 210 to the
    // row and moves B to -210.
    const std::pair<Callback, float> changes[] = {{[&] { Find("B").SetAsFirstSibling(); }, -55},
                                                  {[&] { Get<RectTransform>("A").SetWidth(200); }, -105},
                                                  {[&] { Instantiate(Find("A"), &Find("Row")); }, -210},
                                                  {[&] { Find("A").SetActive(false); }, -105},
                                                  {[&] { Destroy(&Find("A(Clone)")); }, 0}};
    for (const auto& [change, x] : changes) {
        change();
        world.Step(2);
        EXPECT_THAT(CenterOf("B"), IsNear(x, 0));
    }
}

TEST_F(UiLayout, AColumnSharesItsRoomByMinimumPreferenceAndFlexibility) {
    Show(
        R"({name: Column, RectTransform: {size: 300}, ColumnLayout: {controlHeight: true, expandWidth: true}, children: [
        {name: A, RectTransform: {}, LayoutElement: {minSize: [-1, 50], preferredSize: [-1, 150]}},
        {name: B, RectTransform: {}, LayoutElement: {minSize: [-1, 100], flexible: 1}}]})");
    // With 400, both get what they prefer, 150 and 100, and B takes the spare 150. With 200, the
    // minimums leave 50, which brings A halfway from 50 to 150. With 100, both keep their minimum
    // and overflow the column.
    const std::array<float, 3> cases[] = {{400, 150, 250}, {200, 100, 100}, {100, 50, 100}};
    for (const auto& [room, a, b] : cases) {
        Get<RectTransform>("Column").SetHeight(room);
        Layout::RebuildNow(Get<RectTransform>("Canvas"));
        EXPECT_THAT(SizeOf("A"), IsNear(300, a));
        EXPECT_THAT(SizeOf("B"), IsNear(300, b));
        EXPECT_THAT(CenterOf("A") - CenterOf("B"), IsNear(0, (a + b) / 2));
    }
}

TEST_F(UiLayout, AGridArrangesAHiddenScreenAndLeavesItSoOnceSwitchedOff) {
    Show(R"({name: Grid, RectTransform: {size: 320}, Canvas: {enabled: false},
             GridLayout: {cellSize: [100, 50], spacing: 10, align: TopLeft}, children: [
        {name: A, RectTransform: {}}, {name: B, RectTransform: {}}, {name: C, RectTransform: {}},
        {name: D, RectTransform: {}}]})");
    // Three cells and two gaps fill the 320 exactly, so D starts the second row, 60 below the
    // first.
    EXPECT_THAT(CenterOf("C"), IsNear(110, 135));
    EXPECT_THAT(CenterOf("D"), IsNear(-110, 75));

    Get<LayoutController>("Grid").SetEnabled(false);
    Find("D").SetAsFirstSibling();
    world.Step();
    // As the first child, D would be at (-110, 135) if the grid were still at work.
    EXPECT_THAT(CenterOf("D"), IsNear(-110, 75));
}

TEST_F(UiLayout, ASizeFitterRunsWhenItsTextChangesAndOnlyThen) {
    Show(R"({name: Row, RectTransform: {}, RowLayout: {fitWidth: true}, children: [
        {name: Price, RectTransform: {}, Text: {text: '5'}, Fitter: {}}]})");
    const float narrow = SizeOf("Row").x;
    Get<Text>("Price").SetText("555");
    world.Step();
    EXPECT_NEAR(SizeOf("Row").x, 3 * narrow, 5);

    Get<Fitter>("Price").Passes = 0;
    // The same text again is no change, so it must not start a layout pass.
    Get<Text>("Price").SetText("555");
    world.Step(3);
    EXPECT_EQ(Get<Fitter>("Price").Passes, 0);
}

}  // namespace
}  // namespace knockabout
