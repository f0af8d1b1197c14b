/*
 * Simulates the bone's tip as a damped spring in world space, drawn towards where it would be at
 * rest, and turns the object so that the bone points at it. The rest rotation is captured on
 * enabling and put back before each step, so that one frame's swing does not add to the next.
 * Disabling puts it back as well.
 */
#include "engine/animation/spring_bone.h"

#include <cmath>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"

namespace knockabout {

void SpringBone::Describe(Fields<SpringBone>& fields) {
    fields.Add("tip", &SpringBone::_tip);                            // Where the bone ends, in its own space.
    fields.Add("stiffness", &SpringBone::_stiffness).Above(0);       // Per second squared.
    fields.Add("damping", &SpringBone::_damping).AtLeast(0);         // Per second.
    fields.Add("gravity", &SpringBone::_gravity);                    // Metres per second squared, downward.
    fields.Add("maxAngle", &SpringBone::_maxAngle).Between(0, 170);  // Degrees from its rest.
}

void SpringBone::Validate() const {
    if (Normalized(_tip) == Vector3(0)) RefuseField("tip", "must lie away from the origin");
}

void SpringBone::OnEnable() {
    _restRotation = Owner().LocalRotation();
    _isPlaced = false;
}

void SpringBone::OnDisable() {
    Owner().SetLocalRotation(_restRotation);
}

void SpringBone::OnLateFrame() {
    const float delta = _isRealTime ? App().Time().RealDelta() : App().Time().Delta();
    if (delta <= 0) return;

    // The drawn pose moves smoothly where the simulated one moves in steps.
    Owner().SetLocalRotation(_restRotation);
    const Matrix4 toWorld = Owner().DrawMatrix();
    const Vector3 origin = toWorld[3];
    const Vector3 restTip = toWorld * Vector4(_tip, 1);
    // A matrix that flattens space has no usable inverse for the steps below. The negated test
    // also catches a determinant that is not a number.
    if (!(std::abs(glm::determinant(toWorld)) > 1e-9f)) return;
    if (!std::exchange(_isPlaced, true)) {
        _tipPosition = _lastRestTip = restTip;
        _tipVelocity = Vector3(0);
    }

    // An implicit step, which stays calm however long the frame is.
    const Vector3 restVelocity = (restTip - _lastRestTip) / delta;
    // Damping works on the speed relative to the rest tip, so without gravity a bone carried along
    // at a steady speed does not trail behind.
    const Vector3 pull = (restTip - _tipPosition) * _stiffness + restVelocity * _damping - Axis::Up * _gravity;
    // From a standstill 0.1 away, with stiffness 150, damping 6, no gravity and a step of 0.02,
    // the pull is 15 and the new speed 0.3 / 1.18, about 0.25.
    _tipVelocity = (_tipVelocity + pull * delta) / (1 + delta * (_damping + delta * _stiffness));
    _lastRestTip = restTip;

    const Vector3 rest = Normalized(_tip);
    const Vector3 wanted =
        Normalized(glm::inverse(glm::mat3(toWorld)) * (_tipPosition + _tipVelocity * delta - origin));
    const Vector3 axis = Normalized(glm::cross(rest, wanted));
    const float angle = std::min(std::acos(glm::clamp(glm::dot(rest, wanted), -1.0f, 1.0f)), glm::radians(_maxAngle));
    // There is no axis to turn about when the bone already points the wanted way.
    const Quaternion swing = axis == Vector3(0) ? NoRotation : glm::angleAxis(angle, axis);

    Owner().SetLocalRotation(_restRotation * swing);
    const Vector3 tip = toWorld * Vector4(swing * _tip, 1);
    // Measured from where the tip really went, so the fixed length and the largest angle also
    // limit the speed carried into the next frame.
    _tipVelocity = (tip - _tipPosition) / delta;
    _tipPosition = tip;
}

}  // namespace knockabout
