/*
 * Builds and takes apart rotations, and handles the short vectors and rounding errors that would
 * otherwise end in NaN. Normalized is the shared guard: it gives exactly zero for a vector too
 * short to have a direction, and LookRotation tests for that zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace knockabout {
namespace {

constexpr float ShortestDirection = 1e-5f;

// Adds a full turn to a negative angle, so -90 becomes 270. Rounding noise between -0.001 and 0
// becomes 0 instead of nearly 360.
float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    if (degrees < -1e-3f) return degrees + 360;
    return std::max(degrees, 0.0f);
}

}  // namespace

bool Approximately(float a, float b) {
    // At 1000 the tolerance is 0.001. The smallest normal float is its floor, for values at or
    // near zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // target's sign to take the shorter way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vector2 Normalized(Vector2 vector) {
    return Normalized(Vector3(vector, 0));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector3(0);
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    // The rightmost factor turns first. ToEuler relies on this order.
    return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
           glm::angleAxis(angles.z, Axis::Forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // GLM indexes the column first, so m[2] is the turned forward axis and its Y is minus the sine
    // of the pitch. Rounding may push that past 1, where asin gives NaN.
    const float pitch = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about the same axis: it is all put down to yaw.
    const bool isVertical = std::abs(m[2][1]) > 0.999999f;
    const float yaw = isVertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float roll = isVertical ? 0 : std::atan2(m[0][1], m[1][1]);
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return NoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // Forward runs along `up`, so another axis stands in. Looking straight up, Y crossed with Z
    // gives X as the right side.
    if (x == Vector3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Matrix4 ComposeMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

bool Rect::Contains(Vector2 point) const {
    // The far edges are outside, so a point on the border of two adjoining rectangles is in one
    // only.
    return glm::all(glm::greaterThanEqual(point, Position)) && glm::all(glm::lessThan(point, Max()));
}

}  // namespace knockabout
