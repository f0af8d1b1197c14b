/*
 * Gives interface tests a canvas under its own camera, a world to run it in and one finger to
 * touch it with. Show and ShowGallery spawn a tree and make it the root that Find and Get search.
 * The finger's methods take canvas units from the middle of the screen and step the world after
 * each touch.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace knockabout {

// Compares x and y alone, so a point with a depth can be given too.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << " " << arg.y;
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.1f;
}

/// An interface under its own camera, and a finger.
class UiFixture : public testing::Test {
protected:
    /// `children` is the inside of a YAML list.
    void Show(std::string_view children) {
        // Doubled braces are how fmt writes single ones; the children are inserted as they stand.
        // The camera stands off the origin, so world positions are not canvas positions, and
        // CenterOf has to go through the canvas.
        ShowTree(fmt::format(R"({{layer: UI, PointerDispatcher: {{}}, children: [
            {{name: Camera, position: [3, 2, -500],
              Camera: {{orthographic: true, depth: 1, clear: Depth, cullingMask: UI, usesSceneLighting: false}}}},
            {{name: Canvas, RectTransform: {{}}, Canvas: {{camera: Camera}}, Raycaster: {{}}, children: [{}]}}]}})",
                             children));
    }

    void ShowGallery() {
        std::ifstream file(App().Setup().AssetsFolder / "../tests/engine/ui/gallery.template");
        ShowTree({std::istreambuf_iterator<char>(file), {}});
    }

    SceneObject& Find(std::string_view name) { return *Ref(root->Find(name)); }
    template <class T>
    T& Get(std::string_view name) {
        return *Ref(Find(name).GetComponent<T>());
    }

    /// The middle of the object's rectangle, in canvas units from the middle of the screen.
    Vector2 CenterOf(std::string_view name) {
        // The middle of the rectangle is not the object's position unless the pivot is in the
        // middle too.
        const Vector2 center = Get<RectTransform>(name).GetRect().Center();
        return Find("Canvas").InverseTransformPoint(Find(name).TransformPoint({center, 0}));
    }
    static Vector2 ToScreen(Vector2 point) { return point * Canvas::ScreenScale() + App().ScreenSize() / 2.0f; }

    void Down(Vector2 point) {
        // Keeps the point, so that Up lets go where the finger was last.
        App().Input().Press(0, finger = ToScreen(point));
        world.Step();
    }
    void MoveTo(Vector2 point) {
        App().Input().Move(0, finger = ToScreen(point));
        world.Step();
    }
    void Up() {
        App().Input().Release(0, finger);
        world.Step();
    }
    void Tap(std::string_view name) {
        Down(CenterOf(name));
        Up();
    }

    static std::vector<std::string> Targets() {
        std::vector<std::string> names;
        for (const TouchTarget& target : App().Ui().TouchTargets()) names.push_back(target.Receiver->Name());
        return names;
    }

    explicit UiFixture(TestWorld::TypeAdder addTypes = {}) : world(std::move(addTypes)) {}

    TestWorld world;
    Ref<SceneObject> root;
    Vector2 finger{0};

private:
    void ShowTree(const std::string& text) {
        // An earlier tree stays in the world, but Find no longer searches it. The step lets the
        // new tree be laid out before a test reads it.
        root = &world.Spawn(text);
        world.Step();
    }
};

}  // namespace knockabout
