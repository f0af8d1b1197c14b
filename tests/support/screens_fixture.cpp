/*
 * Lets a test create screens from template text and touch them as a player would. The world is
 * given the plain screen and popup types before any types of the test's own, so that templates can
 * name them. Touches go through the engine's input with a single finger, and a frame follows each
 * one to let the interface respond.
 */
#include "support/screens_fixture.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace knockabout {

ScreensFixture::ScreensFixture(TestWorld::TypeAdder addTypes)
    : world([addTypes](TypeRegistry& types) {
          types.Add<PlainScreen>();
          types.Add<PlainPopup>();
          Invoke(addTypes, types);
      }) {}

// Instantiates the template below the canvas's "Screens" object. Find and Get look in the screen
// stored here, so a later call redirects them.
ScreenBase& ScreensFixture::CreateScreen(const std::string& text) {
    SceneObject& object = Instantiate(world.Template(text), Screens().MainCanvas().Owner().FindChild("Screens"));
    _lastScreen = object.GetComponent<ScreenBase>();
    _lastScreen->Create();
    return *_lastScreen;
}

// The arguments are pasted into the template as they are: `children` of "{name: A}" gives
// `children: [{name: A}]`.
ScreenBase& ScreensFixture::ShowWith(std::string_view children, std::string_view fields) {
    return *Screens().ShowScreen(
        &CreateScreen(fmt::format("{{base: Ui/Kit/Screen, PlainScreen: {{{}}}, children: [{}]}}", fields, children)));
}

std::vector<std::string> ScreensFixture::Targets() {
    std::vector<std::string> names;
    for (const TouchTarget& target : App().Ui().TouchTargets()) names.push_back(target.Receiver->Name());
    return names;
}

// A frame runs before the search, so a screen shown just now has its targets. The first target
// with the name gets a press and a release, a frame apart.
void ScreensFixture::Tap(std::string_view name) {
    world.Step();
    for (const TouchTarget& target : App().Ui().TouchTargets()) {
        if (target.Receiver->Name() != name) continue;
        Press(target.ScreenPoint);
        return Release();
    }
    ADD_FAILURE() << "no touch reaches " << name;
}

void ScreensFixture::Press(Vector2 point) {
    App().Input().Press(0, _finger = point);
    world.Step();
}

void ScreensFixture::MoveTo(Vector2 point) {
    App().Input().Move(0, _finger = point);
    world.Step();
}

// Takes no point, as the finger is still where the last Press or MoveTo put it.
void ScreensFixture::Release() {
    App().Input().Release(0, _finger);
    world.Step();
}

}  // namespace knockabout
