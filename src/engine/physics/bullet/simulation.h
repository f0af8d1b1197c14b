#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/joint_constraint.h"
#include "engine/physics/bullet/simulated_body.h"
#include "engine/physics/bullet/soft_row_solver.h"

namespace knockabout {

class ContactTracker;
class PhysicsWorld;

/// Bullet's world, kept as a mirror of the scene's physics components.
class Simulation final : private btOverlapFilterCallback {
public:
    explicit Simulation(const PhysicsWorld& physics);
    Simulation(const Simulation&) = delete;
    ~Simulation() override;

    /// There is a new component to mirror.
    void Invalidate() { _isStale = true; }
    /// Drops at once whatever was made from this component.
    void Forget(const Component& component);
    void Mirror(std::span<Rigidbody* const> bodies, std::span<Collider* const> colliders,
                std::span<ConfigurableJoint* const> joints);

    void Step(float seconds, ContactTracker& contacts);
    void Interpolate(float fraction);

private:
    struct Link {
        const ConfigurableJoint* Joint;
        SimulatedBody* Part;
        SimulatedBody* Parent;
        std::unique_ptr<JointConstraint> Constraint;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    void MirrorBodies(std::span<Rigidbody* const> bodies, std::span<Collider* const> colliders);
    void MirrorJoint(const ConfigurableJoint& joint);
    SimulatedBody* Find(const Rigidbody* source) const;
    void RemoveBodies(const std::function<bool(const SimulatedBody&)>& shouldGo);
    void RemoveLinks(const std::function<bool(const Link&)>& shouldGo);
    void ReportContacts(ContactTracker& contacts);

    const PhysicsWorld& _physics;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    // Bullet's usual tree is balanced by the nodes' addresses, which would make every run differ.
    bt32BitAxisSweep3 _broadphase;
    SoftRowSolver _solver;
    btDiscreteDynamicsWorld _world;

    std::vector<std::unique_ptr<SimulatedBody>> _bodies;
    std::vector<Link> _links;
    bool _isStale = false;
};

}  // namespace knockabout
