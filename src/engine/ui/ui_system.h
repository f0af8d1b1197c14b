#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace knockabout {

class Camera;
class Canvas;
class CanvasDrawer;
class Font;
class LayoutQueue;
class PointerRouter;
class Renderer;
class SceneObject;
class UiSettings;

/// Something that takes touches, and a screen point where a touch reaches it.
struct TouchTarget {
    SceneObject* Receiver;
    Vector2 ScreenPoint;
};

/// The application's interface: its canvases, their layout, and the touches that go to them. None of it needs
/// graphics. Screen points are in pixels from the bottom left.
class UiSystem {
public:
    explicit UiSystem(Renderer& renderer);
    ~UiSystem();

    /// Whether a finger of this frame is on something that stops touches.
    bool IsPointerOverUi();
    /// The object of the topmost image or text that stops a touch there.
    SceneObject* HitTest(Vector2 screenPoint);
    /// Every object that a touch would reach right now and that would react to it, in drawing order.
    std::vector<TouchTarget> TouchTargets();

    // The frame's phases, for the application.
    void DispatchInput();
    void UpdateLayout();

    // For the interface's own components.
    const UiSettings& Settings();
    Font& GetFont();
    LayoutQueue& Layouts() { return *_layouts; }
    PointerRouter& Pointer() { return *_pointer; }
    /// Outermost canvases, oldest first. Entries may be empty.
    const std::vector<Ref<Canvas>>& RootCanvases() const { return _rootCanvases; }
    void SetIsRoot(Canvas& canvas, bool isRoot);
    /// The camera of the first screen canvas that names one.
    Camera* ScreenCamera() const;

private:
    void FitCanvases();

    std::vector<Ref<Canvas>> _rootCanvases;
    Ref<UiSettings> _settings;
    std::unique_ptr<Font> _font;
    std::unique_ptr<LayoutQueue> _layouts;
    std::unique_ptr<PointerRouter> _pointer;
    std::unique_ptr<CanvasDrawer> _drawer;
};

}  // namespace knockabout
