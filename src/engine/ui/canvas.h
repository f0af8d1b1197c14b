#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace knockabout {

class Camera;

enum class CanvasMode { Screen, World };

/// The top of a tree of interface objects; disabling it hides the whole tree. A screen canvas stands in front of an
/// orthographic camera and fills its view. Inside another canvas it is an ordinary rectangle, and takes mode and
/// camera from the outermost one. Screen points are in pixels from the bottom left.
class Canvas final : public RectComponent {
public:
    static constexpr float ReferenceWidth = 1125;
    /// A wide window makes the canvas wider rather than lower than this, so that portrait layouts still fit.
    static constexpr float MinHeight = 2000;

    static void Describe(Fields<Canvas>& fields);

    /// The outermost canvas around this one, or itself.
    Canvas& Root();
    bool IsOnScreen() { return Root()._mode == CanvasMode::Screen; }
    /// Its own, or for a screen canvas without one, that of the other screen canvases.
    Camera* GetCamera();
    /// None: it is drawn where it stands in its parent's tree.
    std::optional<int> SortingOrder() const { return _sortingOrder; }

    /// Where a screen point falls in the plane of `object`, in that object's space. None when it is seen edge-on or
    /// has no scale, or on a world canvas without a camera.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const SceneObject& object);
    /// The same on the canvas itself; zero where that gives none.
    Vector2 ScreenToLocal(Vector2 screenPoint);
    Vector3 ScreenToWorld(Vector2 screenPoint) { return Owner().TransformPoint({ScreenToLocal(screenPoint), 0}); }
    Vector2 WorldToScreen(Vector3 worldPoint);

    /// Pixels for one unit of a screen canvas.
    static float ScreenScale();

    void OnCreate() override;
    void OnParentChanged() override;

private:
    friend class UiSystem;

    void RefreshRole();
    void FitToScreen();

    CanvasMode _mode = CanvasMode::Screen;
    Ref<Camera> _camera;
    float _planeDistance = 100;
    std::optional<int> _sortingOrder;
};

/// Beside a canvas: lets touches reach it while this is enabled.
class Raycaster final : public Component {};

/// Cuts the images, texts and touches of its object and of those below to its rectangle.
class RectClip : public RectComponent {};

}  // namespace knockabout
