/*
 * Changes single components of an object's local position and Euler angles, compares and masks
 * vectors by axis, and names grid cells. The setters read the whole vector, replace one component
 * and write it back. The axis functions test the bits of VectorAxis, and the hashes build on
 * ToHashValue.
 */
#include "framework/core/utils/vector_utills.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "framework/core/utils/math_utils.h"

namespace knockabout::VectorUtills {

void SetXPosition(SceneObject& object, float value) {
    object.SetLocalPosition(SetX(object.LocalPosition(), value));
}

void SetYPosition(SceneObject& object, float value) {
    object.SetLocalPosition(SetY(object.LocalPosition(), value));
}

void SetZPosition(SceneObject& object, float value) {
    object.SetLocalPosition(SetZ(object.LocalPosition(), value));
}

void SetXRotation(SceneObject& object, float value) {
    object.SetLocalEulerAngles(SetX(object.LocalEulerAngles(), value));
}

void SetYRotation(SceneObject& object, float value) {
    object.SetLocalEulerAngles(SetY(object.LocalEulerAngles(), value));
}

void SetZRotation(SceneObject& object, float value) {
    object.SetLocalEulerAngles(SetZ(object.LocalEulerAngles(), value));
}

bool IsEquals(Vector3 a, Vector3 b, VectorAxis axis, float accuracy) {
    const Vector3 difference = glm::abs(a - b);
    // An axis that was not asked for passes. The comparison is strict, so with an accuracy of 0
    // even identical vectors differ.
    return (!HasFlag(axis, VectorAxis::X) || difference.x < accuracy) &&
           (!HasFlag(axis, VectorAxis::Y) || difference.y < accuracy) &&
           (!HasFlag(axis, VectorAxis::Z) || difference.z < accuracy);
}

bool IsEquals(Vector3 a, Vector3 b, float accuracy) {
    return IsEquals(a, b, VectorAxis::All, accuracy);
}

Vector3 CorrectAxis(Vector3 vector, VectorAxis axis) {
    return {HasFlag(axis, VectorAxis::X) ? vector.x : 0, HasFlag(axis, VectorAxis::Y) ? vector.y : 0,
            HasFlag(axis, VectorAxis::Z) ? vector.z : 0};
}

// A cell takes the number of its upper edge: 1.2 and 2 both give 2, while -0.5 gives 0.
int ToHashValue(float value) {
    return MathUtils::RoundToInt(value, ValueRoundType::RoundUp);
}

std::string Hash(Vector2 vector) {
    return fmt::format("{}_{}", ToHashValue(vector.x), ToHashValue(vector.y));
}

std::string Hash(Vector3 vector) {
    // The flat hash of x and y comes first: (1.2, -0.5, -1.5) becomes 2_0_-1.
    return fmt::format("{}_{}", Hash(Vector2(vector)), ToHashValue(vector.z));
}

}  // namespace knockabout::VectorUtills
