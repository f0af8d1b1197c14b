#pragma once

#include "engine/core/math.h"

namespace knockabout {

class Collider;
class Rigidbody;
class SceneObject;

/// Two solid colliders have begun to touch, as one of them sees it. Valid only during the message.
struct Collision {
    Collider& OtherCollider;
    /// None for scenery.
    Rigidbody* OtherBody;
    /// The other body's object, or else the other collider's.
    SceneObject& OtherObject;
    Vector3 Point;
    /// Points away from the other.
    Vector3 Normal;
    /// The other's velocity less its own, just before they met.
    Vector3 RelativeVelocity;
};

/// For a component that wants to know what begins to touch the colliders on its object, or those of the body on its
/// object. Messages come after each physics step, to enabled components only.
class IContactListener {
public:
    virtual void OnCollisionBegin(const Collision& /*collision*/) {}
    /// Reaches both the trigger and what entered it. At least one of the two must belong to a body.
    virtual void OnTriggerBegin(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};

}  // namespace knockabout
