/*
 * Converts between screen pixels and world points and builds the view for drawing. The point
 * conversions, the rays and the projection all take their size from ViewSizeAt, so a change to the
 * aspect rule there reaches them together. Conversions read the object's pose, while GetView reads
 * its draw matrix.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/renderer.h"

namespace knockabout {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::_isOrthographic);
    fields.Add("fieldOfView", &Camera::_fieldOfView).Between(1, 170);  // Degrees.
    fields.Add("orthographicSize", &Camera::_orthographicSize).Above(0);
    fields.Add("referenceAspect", &Camera::_referenceAspect).AtLeast(0);  // Width over height; 0 for none.
    fields.Add("near", &Camera::_near);
    fields.Add("far", &Camera::_far);
    fields.Add("cullingMask", &Camera::_cullingMask);
    fields.Add("depth", &Camera::_depth);
    fields.Add("clear", &Camera::_clear);
    fields.Add("backgroundColor", &Camera::_backgroundColor);
    fields.Add("usesSceneLighting", &Camera::_usesSceneLighting);
}

void Camera::Validate() const {
    // A perspective frustum needs a near plane in front of the eye; an orthographic view may start
    // at or behind it.
    if (!_isOrthographic && _near <= 0) RefuseField("near", "must be above 0");
    if (_far <= _near) RefuseField("far", "must be beyond near");
}

Vector2 Camera::ViewSizeAt(float distance) const {
    const float aspect = App().ScreenSize().x / App().ScreenSize().y;
    const float halfHeight = _isOrthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    // With a reference of 0.5625 on a screen of aspect 0.5, both sides grow by 1.125, which keeps
    // the reference width in view. A reference of 0 leaves the factor at 1.
    return Vector2(aspect, 1) * (2 * halfHeight * std::max(1.0f, _referenceAspect / aspect));
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // A point level with the eye would divide by zero in perspective. Behind the eye the
    // perspective size is negative and mirrors the point, so callers need the returned z to tell.
    const Vector2 share = Vector2(local) / ViewSizeAt(local.z == 0 ? 1e-6f : local.z);
    return {(share + 0.5f) * App().ScreenSize(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector2 share = Vector2(point) / App().ScreenSize() - 0.5f;
    return Owner().Position() + Owner().Rotation() * Vector3(share * ViewSizeAt(point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, _near});
    return {origin, glm::normalize(ScreenToWorldPoint({point, _far}) - origin)};
}

View Camera::GetView() const {
    // The frustum is given by its half size on the near plane; an orthographic size ignores the
    // distance.
    const Vector2 half = ViewSizeAt(_near) / 2.0f;
    const Matrix4 projection = _isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                                               : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
    const Matrix4 pose = Owner().DrawMatrix();
    return {pose[3], LookRotation(pose[2], pose[1]), projection, App().ScreenSize()};
}

void Camera::OnEnable() {
    App().Rendering().Add(*this);
}

void Camera::OnDisable() {
    App().Rendering().Remove(*this);
}

}  // namespace knockabout
