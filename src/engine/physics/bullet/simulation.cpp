/*
 * Keeps a Bullet world in line with the scene's bodies, solid colliders and joints, and runs it
 * step by step. Mirror drops the copies that no longer fit and, once something is stale, makes
 * those still wanted. Step loads the components' state, lets Bullet solve, reports the touches and
 * brings the results back. Links hold plain pointers to the bodies they join, so a body's links
 * must go before it does.
 */
#include "engine/physics/bullet/simulation.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/core/log.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace knockabout {
namespace {

constexpr std::size_t MaxBodies = 2048;
/// Bodies farther out than this still collide, only more slowly.
constexpr float WorldRadius = 2000;
/// Bullet keeps contact points for a while before and after they really touch.
constexpr float TouchDistance = 0.005f;

/// Bullet writes to whatever it is given without a look, so memory that runs out ends the game as it does elsewhere.
void* AllocateOrThrow(std::size_t bytes) {
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

// The allocator is global to Bullet, and a block must be freed by the partner of whatever
// allocated it. As the initialiser of `_configuration`, this runs before any member here allocates
// through Bullet.
btDefaultCollisionConstructionInfo SmallPools() {
    // Before the first of Bullet's pools is made.
    btAlignedAllocSetCustom(&AllocateOrThrow, &std::free);
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}  // namespace

Simulation::Simulation(const PhysicsWorld& physics)
    : _physics(physics),
      _configuration(SmallPools()),
      _dispatcher(&_configuration),
      _broadphase(ToBullet(Vector3(-WorldRadius)), ToBullet(Vector3(WorldRadius)), MaxBodies, nullptr, true),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    // Replaces Bullet's own test of groups and masks. It is asked when two boxes begin to overlap,
    // not in each step, so a changed layer needs a new body.
    _world.getPairCache()->setOverlapFilterCallback(this);
    _world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

// The bodies are declared after the world and so die before it, yet the world's destructor still
// visits the objects it holds.
Simulation::~Simulation() {
    RemoveBodies([](const SimulatedBody&) { return true; });
}

// A single pair of colliders that may not touch keeps the whole bodies apart: with 2 colliders
// against 3, one refusal among the 6 pairs is enough. Without colliders the loops ask nothing,
// hence the test at the end.
bool Simulation::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const SimulatedBody& a = SimulatedBody::Of(*static_cast<btCollisionObject*>(first->m_clientObject));
    const SimulatedBody& b = SimulatedBody::Of(*static_cast<btCollisionObject*>(second->m_clientObject));
    if (!a.IsDynamic() && !b.IsDynamic()) return false;
    for (const Collider* one : a.Colliders()) {
        for (const Collider* other : b.Colliders()) {
            if (!_physics.CanTouch(*one, *other)) return false;
        }
    }
    return !a.Colliders().empty() && !b.Colliders().empty();
}

// Only addresses are compared, so any kind of component will do. Losing one collider drops the
// whole copy, and RemoveBodies marks the mirror stale, so the next Mirror can build it from what
// is left.
void Simulation::Forget(const Component& component) {
    RemoveLinks([&](const Link& link) { return link.Joint == &component; });
    RemoveBodies([&](const SimulatedBody& body) {
        return body.Source() == &component || std::ranges::count(body.Colliders(), &component) > 0;
    });
}

void Simulation::Mirror(std::span<Rigidbody* const> bodies, std::span<Collider* const> colliders,
                        std::span<ConfigurableJoint* const> joints) {
    RemoveBodies([](const SimulatedBody& body) { return !body.Fits(); });
    if (!_isStale) return;
    MirrorBodies(bodies, colliders);
    for (const ConfigurableJoint* joint : joints) MirrorJoint(*joint);
    // Cleared last, because MirrorBodies may itself remove bodies and raise the flag again.
    _isStale = false;
}

void Simulation::MirrorBodies(std::span<Rigidbody* const> bodies, std::span<Collider* const> colliders) {
    struct Group {
        Rigidbody* Source;
        std::vector<Collider*> Colliders;
    };
    std::vector<Group> wanted;
    for (Rigidbody* body : bodies) wanted.push_back({body, {}});
    for (Collider* collider : colliders) {
        if (collider->IsTrigger()) continue;
        Rigidbody* body = collider->AttachedBody();
        // A collider with no body, or with one that is not in `bodies`, gets a group of its own
        // with a null source, and so becomes scenery.
        const auto group = body ? std::ranges::find(wanted, body, &Group::Source) : wanted.end();
        (group != wanted.end() ? *group : wanted.emplace_back()).Colliders.push_back(collider);
    }

    // What is mirrored already leaves the list of wishes, and what is not on it goes.
    RemoveBodies([&](const SimulatedBody& body) {
        // Asking also strikes the match from `wanted`, so each body may be asked only once. Order
        // counts as well: a body that went from {A} to {A, B} finds no match, is dropped, and is
        // made anew below.
        return 0 == std::erase_if(wanted, [&](const Group& group) {
                   return group.Source == body.Source() && group.Colliders == body.Colliders();
               });
    });
    for (Group& group : wanted) {
        if (_bodies.size() == MaxBodies) return Log::Error("More than {} bodies: the rest stand still", MaxBodies);
        _bodies.push_back(std::make_unique<SimulatedBody>(group.Source, std::move(group.Colliders)));
        _world.addRigidBody(&_bodies.back()->Body());
    }
}

void Simulation::MirrorJoint(const ConfigurableJoint& joint) {
    if (std::ranges::count(_links, &joint, &Link::Joint) > 0) return;
    SimulatedBody* part = Find(joint.GetComponent<Rigidbody>());
    SimulatedBody* parent = Find(joint.ConnectedBody());
    // A connected body that has no copy must not pass as null, which would stand for a joint
    // without a parent.
    if (!part || (joint.ConnectedBody() && !parent)) return;

    _links.push_back({&joint, part, parent,
                      std::make_unique<JointConstraint>(part->Body(), parent ? &parent->Body() : nullptr, joint)});
    const bool disablesCollision = parent != nullptr;
    _world.addConstraint(_links.back().Constraint.get(), disablesCollision);
}

SimulatedBody* Simulation::Find(const Rigidbody* source) const {
    const auto found = std::ranges::find(_bodies, source, &SimulatedBody::Source);
    // Scenery has a null source too, so without this test a null would find the first piece of it.
    return source && found != _bodies.end() ? found->get() : nullptr;
}

void Simulation::RemoveBodies(const std::function<bool(const SimulatedBody&)>& shouldGo) {
    std::erase_if(_bodies, [&](const std::unique_ptr<SimulatedBody>& body) {
        if (!shouldGo(*body)) return false;
        RemoveLinks([&](const Link& link) { return link.Part == body.get() || link.Parent == body.get(); });
        _world.removeRigidBody(&body->Body());
        _isStale = true;
        return true;
    });
}

void Simulation::RemoveLinks(const std::function<bool(const Link&)>& shouldGo) {
    std::erase_if(_links, [&](const Link& link) {
        if (!shouldGo(link)) return false;
        _world.removeConstraint(link.Constraint.get());
        return true;
    });
}

void Simulation::Step(float seconds, ContactTracker& contacts) {
    btContactSolverInfo& solver = _world.getSolverInfo();
    solver.m_numIterations = _physics.SolverIterations();
    solver.m_erp = solver.m_erp2 = ErrorReduction(seconds);

    for (const auto& body : _bodies) body->BeforeStep(_physics.Gravity());
    for (const Link& link : _links) {
        link.Constraint->Prepare(seconds, link.Part->Center(), (link.Parent ? link.Parent : link.Part)->Center());
    }
    // With 0 substeps Bullet takes one step of exactly this length instead of cutting the time
    // into its own fixed steps.
    _world.stepSimulation(seconds, 0);
    // The contacts were found before the bodies moved, so they are read while the objects still stand there.
    ReportContacts(contacts);
    for (const auto& body : _bodies) body->AfterStep();
}

void Simulation::ReportContacts(ContactTracker& contacts) {
    for (int index = 0; index < _dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(index);
        for (int number = 0; number < manifold.getNumContacts(); ++number) {
            const btManifoldPoint& point = manifold.getContactPoint(number);
            // A point 0.01 apart that carried no impulse is skipped; one 0.003 apart counts, and
            // so does one 0.01 apart that pushed during the step.
            if (point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0) continue;
            const SimulatedBody& a = SimulatedBody::Of(*manifold.getBody0());
            const SimulatedBody& b = SimulatedBody::Of(*manifold.getBody1());
            // Told from A's side: Bullet's normal points from B toward A. The velocities are those
            // from before the step, since the solver has already changed the current ones.
            contacts.Report({.A = &a.ColliderNearest(FromBullet(point.getPositionWorldOnA())),
                             .B = &b.ColliderNearest(FromBullet(point.getPositionWorldOnB())),
                             .Point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2),
                             .Normal = FromBullet(point.m_normalWorldOnB),
                             .RelativeVelocity = b.StartVelocity() - a.StartVelocity()});
            break;
        }
    }
}

void Simulation::Interpolate(float fraction) {
    for (const auto& body : _bodies) body->Interpolate(fraction);
}

}  // namespace knockabout
