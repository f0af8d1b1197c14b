/*
 * Puts screens on the game's main canvas inside a test world and works them with one simulated
 * finger, number 0. A screen is built from template text, then shown, and touches find their way
 * by the names of the touch targets. Each finger action runs one frame, so the game has taken it
 * in when the call returns.
 */
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "support/interface_test.h"

namespace knockabout {

InterfaceTest::InterfaceTest(TestWorld::TypeAdder addTypes)
    : world([addTypes](TypeRegistry& types) {
          types.Add<PlainScreen>();
          types.Add<PlainPopup>();
          Invoke(addTypes, types);
      }) {}

// The screen is remembered before Create runs on it, and replaces the one remembered before.
ScreenBase& InterfaceTest::CreateScreen(const std::string& text) {
    SceneObject& object = Instantiate(world.Template(text), Screens().MainCanvas().Owner().FindChild("Screens"));
    _lastScreen = object.GetComponent<ScreenBase>();
    _lastScreen->Create();
    return *_lastScreen;
}

// Doubled braces are literal ones to fmt, so `fields` "a: 1" ends up as `PlainScreen: {a: 1}`, and
// `children` becomes the inside of a list.
ScreenBase& InterfaceTest::ShowWith(std::string_view children, std::string_view fields) {
    return *Screens().ShowScreen(
        &CreateScreen(fmt::format("{{base: Ui/Kit/Screen, PlainScreen: {{{}}}, children: [{}]}}", fields, children)));
}

std::vector<std::string> InterfaceTest::Targets() {
    std::vector<std::string> names;
    for (const TouchTarget& target : App().Ui().TouchTargets()) names.push_back(target.Receiver->Name());
    return names;
}

// The frame comes first so that the targets reflect what the test has just changed. Of several
// targets with this name, the first is tapped.
void InterfaceTest::Tap(std::string_view name) {
    world.Step();
    for (const TouchTarget& target : App().Ui().TouchTargets()) {
        if (target.Receiver->Name() != name) continue;
        Press(target.ScreenPoint);
        return Release();
    }
    ADD_FAILURE() << "no touch reaches " << name;
}

void InterfaceTest::Press(Vector2 point) {
    App().Input().Press(0, _finger = point);
    world.Step();
}

void InterfaceTest::MoveTo(Vector2 point) {
    App().Input().Move(0, _finger = point);
    world.Step();
}

// Lifts the finger where Press or MoveTo last left it, since both store their point in `_finger`.
void InterfaceTest::Release() {
    App().Input().Release(0, _finger);
    world.Step();
}

}  // namespace knockabout
