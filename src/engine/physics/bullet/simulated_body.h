#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/shape.h"

namespace knockabout {

class Collider;
class Rigidbody;
class SceneObject;

/// Bullet's copy of a `Rigidbody` with its solid colliders, or of one collider of the scenery. The components hold
/// all the state, so a copy that no longer fits is simply thrown away and made again.
class SimulatedBody {
public:
    SimulatedBody(Rigidbody* source, std::vector<Collider*> colliders);

    static SimulatedBody& Of(const btCollisionObject& object) {
        return *static_cast<SimulatedBody*>(object.getUserPointer());
    }

    /// None for scenery.
    Rigidbody* Source() const { return _source; }
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    btRigidBody& Body() { return *_body; }
    bool IsDynamic() const { return _mass > 0; }
    /// The centre of mass, in the object's axes.
    const btVector3& Center() const { return _center; }
    Collider& ColliderNearest(Vector3 point) const;
    /// The velocity with which it went into the step.
    Vector3 StartVelocity() const { return _startVelocity; }

    /// Whether it still has its components' mass, layers and shapes.
    bool Fits() const;
    void BeforeStep(Vector3 gravity);
    void AfterStep();
    void Interpolate(float fraction);

private:
    struct Piece {
        Shape Local;
        int Layer = 0;
        std::unique_ptr<btConvexShape> Solid;
    };
    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };

    float WantedMass() const;
    Shape LocalShapeOf(const Collider& collider) const;
    Vector3 FindCenter() const;
    btVector3 FindInertia() const;
    btCollisionShape& AssembleShape();
    btTransform ObjectTransform() const;
    bool WasObjectMoved() const;

    Rigidbody* _source;
    SceneObject& _object;
    std::vector<Collider*> _colliders;
    float _mass;
    std::vector<Piece> _pieces;
    btVector3 _center;
    btCompoundShape _compound{false};
    std::unique_ptr<btRigidBody> _body;

    Pose _pose;
    Pose _previousPose;
    Vector3 _startVelocity{0};
};

}  // namespace knockabout
