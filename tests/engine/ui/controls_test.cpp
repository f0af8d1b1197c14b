/*
 * Drives a toggle, an input field, a scroll view and a drop-down with a simulated finger and
 * keyboard, and checks both their state and what they report. Each test starts from a freshly
 * shown gallery and finds its controls by object name. Strokes and touches are followed by a world
 * step, so a result can be read right after the call.
 */
#include "engine/time/game_time.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace knockabout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class UiControls : public UiFixture {
protected:
    UiControls() { ShowGallery(); }

    void Type(KeyStroke::Kind kind, std::string text = {}) {
        App().Input().Type({kind, std::move(text)});
        world.Step();
    }

    // Moves in five equal steps and leaves the finger down, so the caller decides when to let go:
    // a way of {70, 250} begins with {14, 50}.
    void Drag(Vector2 from, Vector2 way) {
        Down(from);
        for (float step = 1; step <= 5; ++step) MoveTo(from + way * step / 5.0f);
    }
};

TEST_F(UiControls, AToggleReportsEveryChangeOnce) {
    std::vector<bool> heard;
    auto& toggle = Get<Toggle>("Sound");
    toggle.OnValueChanged.Add([&](bool isOn) { heard.push_back(isOn); });
    Tap("Sound");
    EXPECT_FALSE(Find("Tick").IsActive());
    // The tap has already turned it off, so this call changes nothing and must not be heard.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_TRUE(Find("Tick").IsActive());
}

TEST_F(UiControls, AFieldTakesWholeCharactersWhileItHasTheFocus) {
    using enum KeyStroke::Kind;
    std::vector<std::string> heard;
    Get<InputField>("Name").OnValueChanged.Add([&](const std::string& text) { heard.push_back(text); });
    Type(Text, "lost");
    Tap("Name");
    // The line feed is dropped and the rest arrives as one change; the backspace below then
    // removes both bytes of the last letter.
    Type(Text, "Zo\në");
    EXPECT_FALSE(Find("Hint").IsActive());
    Type(Backspace);
    Type(Text, "éééééé");
    // Two letters were left, so only four of the six new ones fit a limit of six characters.
    EXPECT_EQ(Get<knockabout::Text>("Typed").GetText(), "Zoéééé");
    Type(Clear);
    EXPECT_THAT(heard, ElementsAre("Zoë", "Zo", "Zoéééé", ""));

    // Switching the canvas off must stay last, as nothing here turns it on again for another Tap.
    const Callback waysOut[] = {[&] { Type(Submit); }, [&] { Tap("Title"); },
                                [&] { Get<Canvas>("Canvas").SetEnabled(false); }};
    for (const Callback& leave : waysOut) {
        Tap("Name");
        EXPECT_TRUE(App().Input().IsTyping());
        leave();
        world.Step();
        EXPECT_FALSE(App().Input().IsTyping());
        EXPECT_TRUE(Find("Hint").IsActive());
    }
}

TEST_F(UiControls, AShelfCoastsToItsEndAndSpringsBackEvenWithTheGameFrozen) {
    App().Time().SetScale(0);
    auto& shelf = Get<ScrollView>("Shelf");
    EXPECT_THAT(Targets(), Not(Contains("Trophy")));
    Drag(CenterOf("Robot") + Vector2(0, 100), {70, 250});
    EXPECT_THAT(shelf.Offset(), IsNear(0, 250));
    Up();
    world.Run(2);
    EXPECT_THAT(shelf.Offset(), IsNear(0, 480));
    EXPECT_THAT(Targets(), testing::AllOf(Contains("Trophy"), Not(Contains("Chest"))));
}

TEST_F(UiControls, ADropDownOpensOverItsNeighboursScrollsAndRemembers) {
    auto& dropdown = Get<Dropdown>("Level");
    dropdown.AddOptions({"Arena"});
    Tap("Level");
    EXPECT_THAT(Targets(), testing::AllOf(Contains("Docks"), Not(Contains("Arena"))));
    // Arena lies outside the visible part of the open list, so it has to be scrolled in and left
    // to settle before the tap.
    Drag(CenterOf("Mine"), {0, 900});
    Up();
    world.Run(1);
    Tap("Arena");
    EXPECT_EQ(dropdown.SelectedText(), "Arena");
    EXPECT_EQ(Get<Text>("Caption").GetText(), "Arena");
    EXPECT_FALSE(Find("List").IsActive());

    dropdown.SetValue(0);
    dropdown.GetRectTransform().SetAnchoredPosition({0, -1880});
    Tap("Level");
    EXPECT_THAT(Targets(), testing::IsSupersetOf({"Docks", "Mine"})) << "on the screen, at the selected option";
    // A tap elsewhere closes the list and keeps the choice.
    Tap("Title");
    EXPECT_FALSE(Find("List").IsActive());
    EXPECT_EQ(dropdown.Value(), 0);
}

}  // namespace
}  // namespace knockabout
