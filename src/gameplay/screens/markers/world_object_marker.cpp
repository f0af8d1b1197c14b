/*
 * Places an interface object over a point of the world on each frame. The target's position goes
 * through the main camera to screen pixels, is held at the border if it is out of view, and then
 * goes through the interface camera to the place the marker moves towards. Follow has to supply
 * the target and cameras first; until then the frame and enable callbacks do nothing. The
 * offscreen flag is shared by the steps and decides the arrow, the switched objects and whether
 * the marker may hide.
 */
#include "gameplay/screens/markers/world_object_marker.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/camera.h"
#include "framework/core/states/game_container.h"
#include "framework/core/utils/vector_utills.h"
#include "framework/ui/screens/screens_manager.h"

namespace knockabout {

void WorldObjectMarker::Describe(Fields<WorldObjectMarker>& fields) {
    fields.Add("targetPoint", &WorldObjectMarker::_targetPoint).Required();
    fields.Add("positionLerpFactor", &WorldObjectMarker::_positionLerpFactor).Between(0, 1);  // For each frame.
    fields.Add("canBeOffscreen", &WorldObjectMarker::_canBeOffscreen);
    fields.Add("borderSize", &WorldObjectMarker::_borderSize).AtLeast(0);  // Pixels.
    fields.Add("arrowPoint", &WorldObjectMarker::_arrowPoint).Required();  // Points right when it is not turned.
    fields.Add("offscreenSwicher", &WorldObjectMarker::_offscreenSwicher);
    // Metres from the camera, within which a target in view needs no marker.
    fields.Add("distanceToHideTarget", &WorldObjectMarker::_distanceToHideTarget);
    fields.Add("activitySwitcher", &WorldObjectMarker::_activitySwitcher);
}

void WorldObjectMarker::SetIsOffscreen(bool isOffscreen) {
    // The exchange stores the new state and gives back the old one, so the objects are switched
    // only on a change and not on every frame.
    if (std::exchange(_isOffscreen, isOffscreen) == isOffscreen) return;
    _offscreenSwicher.SwitchActivity(isOffscreen);
    if (!isOffscreen) _arrowPoint->SetLocalRotation(NoRotation);
}

void WorldObjectMarker::Follow(const IWorldObjectConnectorTarget& target) {
    _followed = &target;
    _currentCamera = GameContainer::Instance().MainCamera();
    _uiCamera = &ScreensManager::Instance().GuiCamera();
    ForceRefresh();
}

void WorldObjectMarker::ForceRefresh() {
    if (!_followed) return;
    if (_canBeOffscreen) {
        // Brings both groups of objects into a known state.
        SetIsOffscreen(true);
        // Two opposite calls are needed, because a call that repeats the stored state returns
        // early and switches nothing.
        SetIsOffscreen(false);
    }
    // The factor 1 covers the whole way at once, so a marker just enabled does not glide in from
    // its old place.
    SetPosition(1);
}

void WorldObjectMarker::SetPosition(float factor) {
    if (!_followed || !_currentCamera) return;
    const Vector2 screen = App().ScreenSize();
    Vector3 point = _currentCamera->WorldToScreenPoint(_followed->WorldObjectPosition());
    // What is behind the camera is projected mirrored.
    if (point.z < 0) point = {point.x > 0 ? 0 : screen.x, screen.y / 2, 0};

    const Vector2 low(_borderSize);
    const Vector2 high = screen - _borderSize;
    // The limits themselves count as out of view: on a screen 1920 wide with a border of 50, x =
    // 1870 is offscreen and 1869 is not. A target behind the camera was given an x of 0 or the
    // full width, so it always passes this test.
    SetIsOffscreen(_canBeOffscreen && (point.x <= low.x || point.y <= low.y || point.x >= high.x || point.y >= high.y));
    if (_isOffscreen) {
        const Vector2 atBorder = glm::clamp(Vector2(point), low, high);
        // Points from the border to the real position: a target at (2000, 500) on a 1920 by 1080
        // screen with a border of 50 is held at (1870, 500), giving (130, 0) and an unturned
        // arrow.
        RotateTowardsTarget(Vector2(point) - atBorder);
        point = {atBorder, point.z};
    }

    const Vector3 place = _uiCamera->ScreenToWorldPoint(point);
    // A marker waiting at the border stays on at whatever distance.
    _activitySwitcher.SwitchActivity(_distanceToHideTarget < place.z || _isOffscreen);
    // The factor applies to what is left of the way, so at 0.1 a gap of 100 becomes 90, then 81,
    // and the marker slows as it arrives.
    _targetPoint->SetPosition(Lerp(_targetPoint->Position(), place, factor));
    // The place carries the depth of the projected point, which must not stay in the marker's
    // position.
    VectorUtills::SetZPosition(*_targetPoint, 0);
}

void WorldObjectMarker::RotateTowardsTarget(Vector2 direction) {
    float angle = glm::degrees(std::atan2(direction.y, direction.x));
    // atan2 gives -180 to 180 degrees; straight down comes as -90 and becomes 270.
    if (angle < 0) angle += 360;
    _arrowPoint->SetLocalEulerAngles({0, 0, angle});
}

}  // namespace knockabout
