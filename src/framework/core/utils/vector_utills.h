#pragma once

#include <string>

#include "engine/core/enums.h"
#include "engine/core/math.h"

namespace knockabout {

class SceneObject;

enum class VectorAxis { X = 1, Y = 2, Z = 4, All = -1 };

template <>
inline constexpr bool IsFlagSet<VectorAxis> = true;

namespace VectorUtills {

inline Vector3 ToVector3(Vector2 vector) {
    return {vector, 0};
}

// Copies with one component replaced.
inline Vector2 SetX(Vector2 source, float value) {
    return {value, source.y};
}
inline Vector2 SetY(Vector2 source, float value) {
    return {source.x, value};
}
inline Vector3 SetX(Vector3 source, float value) {
    return {value, source.y, source.z};
}
inline Vector3 SetY(Vector3 source, float value) {
    return {source.x, value, source.z};
}
inline Vector3 SetZ(Vector3 source, float value) {
    return {source.x, source.y, value};
}

// One component of the local position, or of the local Euler angles.
void SetXPosition(SceneObject& object, float value);
void SetYPosition(SceneObject& object, float value);
void SetZPosition(SceneObject& object, float value);
void SetXRotation(SceneObject& object, float value);
void SetYRotation(SceneObject& object, float value);
void SetZRotation(SceneObject& object, float value);

/// Whether they differ by less than `accuracy` along each of the axes.
bool IsEquals(Vector3 a, Vector3 b, VectorAxis axis, float accuracy);
bool IsEquals(Vector3 a, Vector3 b, float accuracy);
/// Keeps the components of these axes and zeroes the others.
Vector3 CorrectAxis(Vector3 vector, VectorAxis axis);
inline Vector3 Invert(Vector3 vector) {
    return 1.0f / vector;
}
inline float GetCapacity(Vector3 size) {
    return size.x * size.y * size.z;
}

/// Rounds up.
int ToHashValue(float value);
/// The name of the grid cell that the point lies in, such as "2_0_-1".
std::string Hash(Vector2 vector);
std::string Hash(Vector3 vector);

}  // namespace VectorUtills

/// Copies with one raw component replaced, and not normalised.
namespace QuaternionUtils {

inline Quaternion SetX(const Quaternion& source, float value) {
    return {source.w, value, source.y, source.z};
}
inline Quaternion SetY(const Quaternion& source, float value) {
    return {source.w, source.x, value, source.z};
}
inline Quaternion SetZ(const Quaternion& source, float value) {
    return {source.w, source.x, source.y, value};
}
inline Quaternion SetW(const Quaternion& source, float value) {
    return {value, source.x, source.y, source.z};
}

}  // namespace QuaternionUtils

}  // namespace knockabout
