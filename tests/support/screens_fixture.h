#pragma once

#include <gmock/gmock.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/fields.h"
#include "engine/scene/scene.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/test_world.h"

namespace knockabout {

/// The game's own screens manager and kit, and a finger to use them with.
class ScreensFixture : public testing::Test {
protected:
    // Screens and popups with no behaviour of their own, for content to name.
    class PlainScreen final : public ScreenBase {};
    class PlainPopup final : public PopupBase {};

    explicit ScreensFixture(TestWorld::TypeAdder addTypes = {});

    static ScreensManager& Screens() { return ScreensManager::Instance(); }

    /// A created, hidden screen from this template text.
    template <class T = PlainScreen>
    T& MakeScreen(const std::string& text = "{base: Ui/Kit/Screen, PlainScreen: {}}") {
        return dynamic_cast<T&>(CreateScreen(text));
    }
    /// Shows a screen that holds these children, the inside of a YAML list. `fields` are the screen's own.
    ScreenBase& ShowWith(std::string_view children, std::string_view fields = "");

    /// In the screen that was made last.
    SceneObject& Find(std::string_view path) const { return *Ref(_lastScreen->Owner().Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Ref(Find(path).GetComponent<T>());
    }

    /// The names of what a touch would reach.
    static std::vector<std::string> Targets();
    /// Fails the test when no touch would reach it.
    void Tap(std::string_view name);
    // In pixels from the bottom left.
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();

    TestWorld world;

private:
    ScreenBase& CreateScreen(const std::string& text);

    Ref<ScreenBase> _lastScreen;
    Vector2 _finger{0};
};

}  // namespace knockabout
