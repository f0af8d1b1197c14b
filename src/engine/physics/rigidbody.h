#pragma once

#include <optional>

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace knockabout {

/// World axes along or about which a body cannot move.
enum class RigidbodyConstraints {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
};
template <>
inline constexpr bool IsFlagSet<RigidbodyConstraints> = true;

/// Hands its object to the simulation. Its shape is every solid collider on the object and below it, down to the next
/// body. From its first step on it keeps its world pose when a parent moves; moving the object itself teleports it.
class Rigidbody final : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    float Mass() const { return _mass; }

    /// A kinematic body follows its object, pushes others and is not pushed.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { _constraints = constraints; }

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// Radians a second.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit) { _maxAngularVelocity = limit; }

    // These three wait for the next physics step, so setting the velocity in between does not undo them.
    void AddImpulse(Vector3 impulse) { _impulse += impulse; }
    void AddForce(Vector3 force) { _force += force; }
    void AddTorque(Vector3 torque) { _torque += torque; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { SetIsKinematic(_isKinematic); }

private:
    friend class SimulatedBody;

    void ReleaseObject();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _inertiaScale = 1;
    float _maxAngularVelocity = 30;
    std::optional<Vector3> _centerOfMass;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;

    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};
    Vector3 _impulse{0};
    Vector3 _force{0};
    Vector3 _torque{0};
};

}  // namespace knockabout
