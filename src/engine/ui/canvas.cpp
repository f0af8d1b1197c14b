/*
 * Places a canvas in front of its camera, or leaves it in the world, and converts between screen
 * pixels and its units. Mode and camera are taken from the outermost canvas, found by Root().
 * RefreshRole tells the UI system whether this canvas is outermost, at creation and again after a
 * change of parent. FitToScreen then sizes and poses a screen root, and the conversions rely on
 * that pose.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace knockabout {
namespace {

// The tolerance grows with `b`, the target: about 0.01 at a length of 1000. The constant keeps it
// above zero when `b` is zero.
bool IsNear(Vector3 a, Vector3 b) {
    return glm::length(a - b) <= 1e-5f * glm::length(b) + 1e-9f;
}

/// Where the line crosses the object's XY plane, in the object's space. Its z scale plays no part.
std::optional<Vector2> CrossPlane(const Ray& ray, const SceneObject& object) {
    const Matrix4& world = object.WorldMatrix();
    // Solves Origin + t * Direction = position + x * X axis + y * Y axis for (x, y, t). t is
    // dropped, so a plane behind the ray's origin counts too.
    const glm::mat3 axes{Vector3(world[0]), Vector3(world[1]), -ray.Direction};
    const Vector2 point = glm::inverse(axes) * (ray.Origin - Vector3(world[3]));
    // Edge-on or scaled to nothing, the matrix has no inverse, and dividing by its zero
    // determinant gives infinities or NaN.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return point;
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::_mode);
    fields.Add("camera", &Canvas::_camera);
    // Metres in front of the camera; never beyond the middle of its range, which leaves models room on both sides.
    fields.Add("planeDistance", &Canvas::_planeDistance).Above(0);
    fields.Add("sortingOrder", &Canvas::_sortingOrder);
}

Canvas& Canvas::Root() {
    Canvas* outer = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Camera* Canvas::GetCamera() {
    const Canvas& root = Root();
    // A world canvas without a camera gives null; the shared camera stands in for screen canvases
    // only.
    return root._camera || root._mode == CanvasMode::World ? root._camera.Get() : App().Ui().ScreenCamera();
}

std::optional<Vector2> Canvas::ScreenToLocal(Vector2 screenPoint, const SceneObject& object) {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::World) {
        return root._camera ? CrossPlane(root._camera->ScreenPointToRay(screenPoint), object) : std::nullopt;
    }
    // The root's origin lies at the middle of the screen: at 1080 x 1920 the scale is 0.96, so
    // pixel (0, 0) becomes (-562.5, -1000).
    const Vector2 onRoot = (screenPoint - App().ScreenSize() * 0.5f) / ScreenScale();
    return CrossPlane({root.Owner().TransformPoint({onRoot, 0}), root.Owner().Forward()}, object);
}

Vector2 Canvas::ScreenToLocal(Vector2 screenPoint) {
    return ScreenToLocal(screenPoint, Owner()).value_or(Vector2(0));
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::World) {
        return root._camera ? Vector2(root._camera->WorldToScreenPoint(worldPoint)) : Vector2(0);
    }
    return Vector2(root.Owner().InverseTransformPoint(worldPoint)) * ScreenScale() + App().ScreenSize() * 0.5f;
}

float Canvas::ScreenScale() {
    const Vector2 screen = App().ScreenSize();
    // The smaller ratio wins: 2000 x 1000 pixels give min(1.78, 0.5) = 0.5, hence a canvas of 4000
    // x 2000 units.
    return std::min(screen.x / ReferenceWidth, screen.y / MinHeight);
}

void Canvas::OnCreate() {
    RefreshRole();
}

void Canvas::OnParentChanged() {
    if (!Owner().IsTemplate()) RefreshRole();
}

void Canvas::RefreshRole() {
    const bool isRoot = &Root() == this;
    App().Ui().SetIsRoot(*this, isRoot);
    if (isRoot && _mode == CanvasMode::Screen) {
        FitToScreen();
    } else {
        // Drops a size left from a time as screen root.
        GetRectTransform().SetScreenSize(std::nullopt);
    }
}

void Canvas::FitToScreen() {
    const Vector2 size = App().ScreenSize() / ScreenScale();
    GetRectTransform().SetScreenSize(size);

    // Without a camera it cannot be seen, but still works: a world unit is then a pixel.
    Vector3 position{App().ScreenSize() * 0.5f, 0};
    Quaternion rotation = NoRotation;
    Vector3 scale{ScreenScale()};
    if (const Camera* camera = _camera ? _camera.Get() : App().Ui().ScreenCamera()) {
        const float distance = std::min(_planeDistance, (camera->NearClip() + camera->FarClip()) / 2);
        position = camera->Owner().Position() + camera->Owner().Forward() * distance;
        rotation = camera->Owner().Rotation();
        // World units for one canvas unit: a view 10 high over 2000 units gives 0.005.
        scale = Vector3(camera->ViewSizeAt(distance).y / size.y);
    }
    // The scale so far is meant for the world, but the one set below is relative to the parent.
    if (Owner().Parent()) scale /= Owner().Parent()->WorldScale();

    // A move makes every object below work out its pose anew.
    if (!IsNear(Owner().LocalScale(), scale)) Owner().SetLocalScale(scale);
    // The absolute value is taken because q and -q are the same rotation.
    if (!IsNear(Owner().Position(), position) || std::abs(glm::dot(Owner().Rotation(), rotation)) < 0.999999f) {
        Owner().SetPose(position, rotation);
    }
}

}  // namespace knockabout
