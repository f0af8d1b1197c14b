/*
 * Keeps one Bullet body in step with a game object, its rigidbody if it has one, and its
 * colliders. The constructor takes a snapshot of shapes, layers and mass, and `Fits` tells whether
 * that still holds. Around each step, `BeforeStep` hands the object's pose, velocities and forces
 * to Bullet and `AfterStep` brings the results back. `Interpolate` then draws the object between
 * its last two simulated poses.
 */
#include "engine/physics/bullet/simulated_body.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace knockabout {
namespace {

// A shape is a core grown by a radius. Without a radius the core is a box's half extents;
// otherwise `Core.y` is half the distance between a capsule's cap centres, so 0.5 with a radius of
// 0.25 makes a capsule 1.5 high.
std::unique_ptr<btConvexShape> MakeSolid(const Shape& shape) {
    if (shape.Radius == 0) return std::make_unique<btBoxShape>(ToBullet(shape.Core));
    if (shape.Core.y == 0) return std::make_unique<btSphereShape>(shape.Radius);
    return std::make_unique<btCapsuleShape>(shape.Radius, 2 * shape.Core.y);
}

/// 1 for each axis that is free, 0 for each that is frozen; `x` is the flag of the first.
btVector3 Freedom(RigidbodyConstraints constraints, RigidbodyConstraints x) {
    // Dividing by the first axis's flag brings its bit to the bottom: if that flag is 16,
    // constraints of 80 give 5, which freezes the first and third axes.
    const int frozen = static_cast<int>(constraints) / static_cast<int>(x);
    return {frozen & 1 ? 0.0f : 1.0f, frozen & 2 ? 0.0f : 1.0f, frozen & 4 ? 0.0f : 1.0f};
}

/// A piece weighs in by its volume, but one that was scaled away must not leave a body without any.
float WeightOf(const Shape& shape) {
    return std::max(shape.Volume(), 1e-9f);
}

}  // namespace

// Without a `source` there must be at least one collider, as the object is then taken from the
// first.
SimulatedBody::SimulatedBody(Rigidbody* source, std::vector<Collider*> colliders)
    : _source(source),
      _object(source ? source->Owner() : colliders.front()->Owner()),
      _colliders(std::move(colliders)),
      _mass(WantedMass()),
      _pose{_object.Position(), _object.Rotation()},
      _previousPose(_pose) {
    for (const Collider* collider : _colliders) {
        const Shape local = LocalShapeOf(*collider);
        _pieces.push_back({local, collider->Owner().Layer(), MakeSolid(local)});
    }
    // The shape and the inertia below are both laid out around this centre, so it has to be known
    // first.
    _center = ToBullet(FindCenter());

    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, &AssembleShape(), FindInertia());
    info.m_startWorldTransform = ObjectTransform();
    if (!_colliders.empty()) {
        // Bullet by default multiplies the frictions of two touching bodies, so the roots make it
        // their geometric mean: 0.4 against 0.9 gives 0.6.
        info.m_friction = std::sqrt(_colliders.front()->Friction());
        info.m_restitution = _colliders.front()->Bounciness();
    }
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    // `BeforeStep` adds gravity itself, so that each rigidbody can go without it.
    _body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (!_source) return;
    // A sleeping body would not act on the velocities that `BeforeStep` sets.
    _body->setActivationState(DISABLE_DEACTIVATION);
    if (!IsDynamic()) _body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

float SimulatedBody::WantedMass() const {
    return _source && !_source->IsKinematic() ? _source->Mass() : 0;
}

// The shape relative to the object, so that moving or turning the object as a whole does not make
// `Fits` fail.
Shape SimulatedBody::LocalShapeOf(const Collider& collider) const {
    const Quaternion toLocal = glm::conjugate(_object.Rotation());
    Shape shape = collider.WorldShape();
    shape.Center = toLocal * (shape.Center - _object.Position());
    shape.Rotation = toLocal * shape.Rotation;
    return shape;
}

Vector3 SimulatedBody::FindCenter() const {
    if (_source && _source->_centerOfMass) return *_source->_centerOfMass * _object.WorldScale();
    Vector3 sum{0};
    float total = 0;
    for (const Piece& piece : _pieces) {
        sum += piece.Local.Center * WeightOf(piece.Local);
        total += WeightOf(piece.Local);
    }
    // Volumes of 1 and 3 at x = 0 and x = 4 put the centre at 3. Without pieces it stays at the
    // object's origin instead of dividing by zero.
    return _pieces.empty() ? sum : sum / total;
}

btVector3 SimulatedBody::FindInertia() const {
    if (!IsDynamic()) return {0, 0, 0};
    // Per kilogram: a body without colliders turns like a ball of half a metre's radius.
    Vector3 inertia(_pieces.empty() ? 0.1f : 0);
    float total = 0;
    for (const Piece& piece : _pieces) total += WeightOf(piece.Local);
    for (const Piece& piece : _pieces) {
        btVector3 own;
        piece.Solid->calculateLocalInertia(1, own);
        const glm::mat3 axes = glm::mat3_cast(piece.Local.Rotation);
        const Vector3 offset = piece.Local.Center - FromBullet(_center);
        // The squared axes turn the piece's inertia into the object's frame, keeping only the
        // diagonal. The offset then adds its distance from each axis, squared: (3, 0, 0) adds 0, 9
        // and 9.
        const Vector3 aboutCenter =
            glm::matrixCompMult(axes, axes) * FromBullet(own) + glm::dot(offset, offset) - offset * offset;
        inertia += aboutCenter * (WeightOf(piece.Local) / total);
    }
    return ToBullet(inertia * _mass * _source->_inertiaScale);
}

btCollisionShape& SimulatedBody::AssembleShape() {
    for (const Piece& piece : _pieces) {
        // A lone shape around the centre collides faster without the wrapping.
        const Shape centered{FromBullet(_center), NoRotation, piece.Local.Core, piece.Local.Radius};
        if (_pieces.size() == 1 && piece.Local.Matches(centered)) return *piece.Solid;
        // Bullet takes a body's origin for its centre of mass, so the pieces shift to put the
        // centre there. The compound only borrows the solids, which `_pieces` must keep alive.
        _compound.addChildShape(ToBullet(piece.Local.Center - centered.Center, piece.Local.Rotation),
                                piece.Solid.get());
    }
    return _compound;
}

// Where the body's centre of mass is, not the object's origin; `AfterStep` takes the offset off
// again.
btTransform SimulatedBody::ObjectTransform() const {
    return ToBullet(_object.Position() + _object.Rotation() * FromBullet(_center), _object.Rotation());
}

// Needs at least one collider.
Collider& SimulatedBody::ColliderNearest(Vector3 point) const {
    if (_colliders.size() == 1) return *_colliders.front();
    return *std::ranges::min(
        _colliders, {}, [&](const Collider* collider) { return glm::distance(collider->ClosestPoint(point), point); });
}

bool SimulatedBody::Fits() const {
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        // Pieces were made in the order of the colliders, so the same index belongs to both.
        const Collider& collider = *_colliders[index];
        const Piece& piece = _pieces[index];
        if (collider.Owner().Layer() != piece.Layer || !LocalShapeOf(collider).Matches(piece.Local)) return false;
    }
    return _mass == WantedMass();
}

bool SimulatedBody::WasObjectMoved() const {
    return !Shape{_object.Position(), _object.Rotation()}.Matches({_pose.Position, _pose.Rotation});
}

void SimulatedBody::BeforeStep(Vector3 gravity) {
    if (!IsDynamic()) {
        // Bullet works out a kinematic body's velocity from how far this moves it.
        _body->setWorldTransform(ObjectTransform());
        _startVelocity = FromBullet(_body->getLinearVelocity());
        return;
    }
    if (WasObjectMoved()) {
        // `AfterStep` makes this the previous pose, so a moved object is not drawn sliding over
        // from its old place.
        _pose = {_object.Position(), _object.Rotation()};
        _body->setCenterOfMassTransform(ObjectTransform());
    }

    const Rigidbody& source = *_source;
    _body->setLinearFactor(Freedom(source._constraints, RigidbodyConstraints::PositionX));
    _body->setAngularFactor(Freedom(source._constraints, RigidbodyConstraints::RotationX));
    // Multiplying by the factors set just above stops motion along frozen axes. An impulse of 10
    // on a mass of 2 adds 5 to the speed.
    _body->setLinearVelocity(ToBullet(source._velocity + source._impulse / _mass) * _body->getLinearFactor());
    _body->setAngularVelocity(ToBullet(ClampLength(source._angularVelocity, source._maxAngularVelocity)) *
                              _body->getAngularFactor());
    // Bullet keeps (1 - damping) to the power of the step's length, which makes this exp(-drag *
    // step) whatever the step: a drag of 1 keeps 98% over 0.02 seconds.
    _body->setDamping(1 - std::exp(-source._drag), 1 - std::exp(-source._angularDrag));
    _body->applyCentralForce(ToBullet(source._useGravity ? source._force + gravity * _mass : source._force));
    _body->applyTorque(ToBullet(source._torque));
    _startVelocity = FromBullet(_body->getLinearVelocity());
}

void SimulatedBody::AfterStep() {
    if (!_source) return;
    // Cleared for kinematic bodies too, or forces would pile up and all act at once when the body
    // turns dynamic.
    _source->_impulse = _source->_force = _source->_torque = Vector3(0);
    if (!IsDynamic()) return;

    _source->_velocity = FromBullet(_body->getLinearVelocity());
    _source->_angularVelocity = FromBullet(_body->getAngularVelocity());
    const btTransform& transform = _body->getWorldTransform();
    _previousPose = std::exchange(_pose, {FromBullet(transform * -_center), FromBullet(transform.getRotation())});
    _object.SetPinned(true);
    _object.SetPose(_pose.Position, _pose.Rotation);
}

void SimulatedBody::Interpolate(float fraction) {
    if (!IsDynamic() || _source->IsKinematic()) return;
    // Something other than the step has placed the object, so blending the simulated poses would
    // draw it where it no longer is.
    if (WasObjectMoved()) return _object.ClearDrawnPose();
    _object.SetDrawnPose(Lerp(_previousPose.Position, _pose.Position, fraction),
                         Lerp(_previousPose.Rotation, _pose.Rotation, fraction));
}

}  // namespace knockabout
