/*
 * Keeps plain pointers to the enabled colliders, bodies and joints, which must be removed before
 * they are destroyed. A step mirrors these lists into the simulation, runs it, adds the trigger
 * contacts found by a separate overlap test and delivers the messages last. Rays test the
 * colliders' current shapes directly, without the simulation.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/bullet/simulation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace knockabout {

// The settings are copied, so later changes to the asset do not reach this world. The iteration
// count is read from the copy, so _settings has to stay declared before it.
PhysicsWorld::PhysicsWorld(const PhysicsSettings* settings)
    : _settings(std::make_unique<PhysicsSettings>(settings ? *settings : PhysicsSettings())),
      _solverIterations(_settings->SolverIterations),
      _simulation(std::make_unique<Simulation>(*this)) {}

// Stands here because deleting the Simulation needs its full type, which the header only forward
// declares.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::Gravity() const {
    return _settings->Gravity;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                                TriggerQuery triggers) const {
    const Vector3 direction = Normalized(ray.Direction);
    std::optional<RaycastHit> nearest;
    for (Collider* collider : _colliders) {
        if (!layers.Contains(collider->Owner().Layer())) continue;
        if (collider->IsTrigger() && triggers == TriggerQuery::Ignore) continue;
        if (const auto hit = collider->WorldShape().Raycast(ray.Origin, direction, maxDistance)) {
            // Shortens the ray for the remaining colliders: after a hit at 4 m, one at 7 m is no
            // longer returned.
            maxDistance = hit->Distance;
            nearest = {collider, ray.Origin + direction * hit->Distance, hit->Normal, hit->Distance};
        }
    }
    return nearest;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b) {
    std::erase_if(_ignoredPairs, [](const auto& pair) { return !pair.first || !pair.second; });
    _ignoredPairs.emplace_back(&a, &b);
    // Pairs are only filtered as they come near, and these two may be near already.
    _simulation->Forget(a);
}

bool PhysicsWorld::CanTouch(const Collider& a, const Collider& b) const {
    return _settings->DoLayersCollide(a.Owner().Layer(), b.Owner().Layer()) &&
           std::ranges::none_of(_ignoredPairs, [&](const auto& pair) {
               return (pair.first == &a && pair.second == &b) || (pair.first == &b && pair.second == &a);
           });
}

void PhysicsWorld::Step(float seconds) {
    // On the way to a time scale of 0, steps get too short to divide by.
    constexpr float ShortestStep = 1e-5f;
    if (seconds < ShortestStep || (_bodies.empty() && _colliders.empty())) return;

    _simulation->Mirror(_bodies, _colliders, _joints);
    _simulation->Step(seconds, _contacts);
    FindTriggerContacts();
    _contacts.Deliver();
}

void PhysicsWorld::FindTriggerContacts() {
    if (_bodies.empty() || std::ranges::none_of(_colliders, &Collider::IsTrigger)) return;
    _shapes.clear();
    // Index i means the same collider in both lists, so each shape is computed once however many
    // triggers test it.
    for (const Collider* collider : _colliders) _shapes.push_back(collider->WorldShape());

    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider& trigger = *_colliders[i];
        if (!trigger.IsTrigger()) continue;
        for (std::size_t j = 0; j < _colliders.size(); ++j) {
            Collider& other = *_colliders[j];
            // Two triggers come up in both orders, so only j > i is tested: with triggers at 1 and
            // 3, the pair is taken at i = 1 and skipped at i = 3. This also keeps a trigger from
            // meeting itself.
            const bool wasTested = other.IsTrigger() && j <= i;
            if (wasTested || !_shapes[i].Overlaps(_shapes[j])) continue;
            if (CanTouch(trigger, other) && trigger.AttachedBody() != other.AttachedBody()) {
                _contacts.Report({.A = &trigger, .B = &other, .IsTrigger = true});
            }
        }
    }
}

void PhysicsWorld::Interpolate(float fraction) {
    _simulation->Interpolate(fraction);
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(&collider);
    // Triggers leave the simulation valid, since their contacts come from FindTriggerContacts.
    if (!collider.IsTrigger()) _simulation->Invalidate();
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    _simulation->Invalidate();
}

void PhysicsWorld::Add(ConfigurableJoint& joint) {
    _joints.push_back(&joint);
    _simulation->Invalidate();
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    _simulation->Forget(collider);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    _simulation->Forget(body);
}

void PhysicsWorld::Remove(ConfigurableJoint& joint) {
    std::erase(_joints, &joint);
    _simulation->Forget(joint);
}

}  // namespace knockabout
