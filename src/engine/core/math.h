#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace knockabout {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;
/// Beware that GLM's constructor takes (w, x, y, z).
using Quaternion = glm::quat;

/// The world is left-handed: Y up, Z forward, X right.
namespace Axis {
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quaternion NoRotation{1, 0, 0, 0};

/// Equal but for a relative difference of a millionth.
bool Approximately(float a, float b);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Interpolates numbers, vectors and colours; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Normalised linear interpolation along the shorter way; `t` is clamped to [0, 1].
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// The unit vector, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 ClampLength(Vector3 vector, float maxLength);

/// Degrees, applied about Z, then X, then Y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
/// The rotation that turns +Z to `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

Matrix4 ComposeMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale);

struct Rect {
    Vector2 Position{0};  ///< The corner with the smallest coordinates.
    Vector2 Size{0};

    Vector2 Max() const { return Position + Size; }
    Vector2 Center() const { return Position + Size * 0.5f; }
    bool Contains(Vector2 point) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 Center{0};
    Vector3 Size{0};

    Vector3 Min() const { return Center - Size * 0.5f; }
    Vector3 Max() const { return Center + Size * 0.5f; }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 Origin{0};
    Vector3 Direction{0, 0, 1};
};

}  // namespace knockabout
