/*
 * Checks which objects hear a finger and in what order, using components that append a word to
 * Heard for each event. Some tests play a press, something that happens meanwhile and a release,
 * then read the log with HeardBy. Others compare the targets that the interface lists with what a
 * tap there really clicks.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/pointer_dispatcher.h"
#include "ui_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PressLog : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { Heard += "click "; }

    std::string Heard;
};

class DragLog final : public PressLog, public IDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { Heard += "begin "; }
    void OnDrag(const PointerEvent&) override { Heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { Heard += "end "; }
};

class UiPointer : public UiFixture {
protected:
    UiPointer()
        : UiFixture([](TypeRegistry& types) {
              types.Add<PressLog>();
              types.Add<DragLog>();
          }) {}

    // Empties the log as it reads, so each call tells only what came since the last one.
    std::string HeardBy(std::string_view name) { return std::exchange(Get<PressLog>(name).Heard, ""); }
};

TEST_F(UiPointer, APressAlwaysEndsButClicksOnlyWhereItBegan) {
    Show(R"({name: Pad, RectTransform: {size: 200}, PressLog: {}, children: [
        {name: Icon, RectTransform: {anchor: Stretch}, Image: {color: clear}}]},
        {name: Blocker, active: false, RectTransform: {anchor: Stretch}, Image: {}})");
    // The press at 95 lands on Icon, and Pad hears it as the parent. Shrunk to 0.8, Pad ends at
    // 80, yet the finger has not moved and the press still clicks. The dispatcher that one story
    // switches off stays off, so the story that hears nothing has to come after it.
    const std::pair<Callback, std::string> stories[] = {
        {[&] {
             MoveTo({-90, 90});
         },
         "down up click "},
        {[&] {
             MoveTo({300, 0});
         },
         "down up "},
        {[&] { Find("Pad").SetLocalScale(Vector3(0.8f)); }, "down up click "},
        {[&] { Find("Blocker").SetActive(true); }, "down up "},
        {[&] { App().Input().CancelTouches(); }, "down up "},
        {[&] { root->GetComponent<PointerDispatcher>()->SetEnabled(false); }, "down up "},
        {[] {}, ""}};
    for (const auto& [meanwhile, heard] : stories) {
        Find("Pad").SetLocalScale(Vector3(1));
        Find("Blocker").SetActive(false);
        Down({95, 0});
        EXPECT_TRUE(App().Ui().IsPointerOverUi());
        meanwhile();
        Up();
        EXPECT_EQ(HeardBy("Pad"), heard);
    }
    Down({300, 0});
    EXPECT_FALSE(App().Ui().IsPointerOverUi());
}

TEST_F(UiPointer, ADragIsNeverAClickAndOutlivesWhatWasPressed) {
    Show(R"({name: Panel, RectTransform: {size: 800}, Image: {}, DragLog: {}, children: [
        {name: Pad, RectTransform: {size: 200}, Image: {}, PressLog: {}}]})");
    Down({300, 0});
    MoveTo({305, 0});
    EXPECT_EQ(HeardBy("Panel"), "down ");
    // Five units were too few to start a drag and fifty are enough. From then on the release ends
    // both press and drag without a click.
    MoveTo({350, 0});
    Up();
    EXPECT_EQ(HeardBy("Panel"), "begin drag up end ");

    Down({0, 0});
    MoveTo({50, 0});
    // The drag goes to Panel, the parent that handles drags, and Pad is released at once without a
    // click. That is why the drag can go on after Pad is destroyed.
    EXPECT_EQ(HeardBy("Pad"), "down up ");
    Destroy(&Find("Pad"));
    MoveTo({60, 0});
    Up();
    EXPECT_EQ(HeardBy("Panel"), "begin drag drag end ");
}

TEST_F(UiPointer, TheTargetsAreExactlyWhatATapReaches) {
    Show(R"({name: Behind, RectTransform: {anchor: Stretch}, Image: {}, Button: {}},
            {name: Outside, RectTransform: {size: 100, position: [2000, 0]}, Image: {}, Button: {}},
            {name: Popup, RectTransform: {anchor: Stretch}, Canvas: {}, Raycaster: {}, CanvasGroup: {}, children: [
                {name: Ok, rotation: [0, 0, 45], RectTransform: {size: 300}, Image: {}, Button: {}}]})");
    std::vector<std::string> clicked;
    // The name is captured by value, since the loop variable is gone when the click comes.
    for (const char* name : {"Behind", "Ok"}) Get<Button>(name).OnClick.Add([&, name] { clicked.push_back(name); });
    const auto tapAll = [&] {
        clicked.clear();
        for (const TouchTarget& target : App().Ui().TouchTargets()) {
            // Down takes canvas units, so the pixels of the target are converted back first.
            Down(Get<Canvas>("Canvas").ScreenToLocal(target.ScreenPoint));
            Up();
        }
        EXPECT_EQ(clicked, Targets());
        return clicked;
    };
    auto& group = Get<CanvasGroup>("Popup");
    group.SetAlpha(0);
    // Outside lies off the screen and is not listed, while an alpha of zero does not keep Ok from
    // being touched.
    EXPECT_THAT(tapAll(), ElementsAre("Behind", "Ok"));

    Get<RectTransform>("Ok").SetSizeDelta({5000, 5000});
    // Ok now covers the whole screen, so Behind can no longer be reached.
    EXPECT_THAT(tapAll(), ElementsAre("Ok"));
    group.SetInteractable(false);
    // A group that is not interactable takes no taps but still blocks what is behind it.
    EXPECT_THAT(tapAll(), IsEmpty());
    Tap("Ok");
    EXPECT_THAT(clicked, IsEmpty());

    for (Component* part : std::initializer_list<Component*>{&Get<Canvas>("Popup"), &Get<Raycaster>("Popup")}) {
        part->SetEnabled(false);
        EXPECT_THAT(tapAll(), ElementsAre("Behind"));
        part->SetEnabled(true);
    }
    group.SetBlocksRaycasts(false);
    EXPECT_THAT(tapAll(), ElementsAre("Behind"));
}

TEST_F(UiPointer, AWorldCanvasIsTouchedThroughItsCameraBehindTheScreen) {
    Show("{name: Cover, active: false, RectTransform: {anchor: Stretch}, Image: {}}");
    world.Spawn(R"(children: [{name: Eye, position: [0, 0, -10], Camera: {}},
        {name: Sign, position: [1, 2, 0], scale: 0.01, RectTransform: {size: 100},
         Canvas: {mode: World, camera: Eye, sortingOrder: 5}, Raycaster: {}, Image: {}, Button: {}}])");
    // Asserted rather than expected, as the next line reads the first element.
    ASSERT_THAT(Targets(), ElementsAre("Sign"));
    EXPECT_NEAR(App().Ui().TouchTargets()[0].ScreenPoint.y, 646, 2);
    Find("Cover").SetActive(true);
    // The screen's canvas lies over the world canvas in spite of the latter's sorting order of 5.
    EXPECT_THAT(Targets(), IsEmpty());
}

}  // namespace
}  // namespace knockabout
