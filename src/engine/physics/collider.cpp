/*
 * Turns each collider's own measures into a shape in the world, and signs the collider in and out
 * of the physics world as it is enabled and disabled. WorldShape does the common part, while each
 * kind's ShapeAt gives a half-size core and a rounding radius at the object's scale.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace knockabout {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::_center);
    fields.Add("isTrigger", &Collider::_isTrigger);
    // A contact takes the geometric mean of the two frictions, and the product of the two bounces.
    fields.Add("friction", &Collider::_friction).AtLeast(0);
    fields.Add("bounciness", &Collider::_bounciness).Between(0, 1);
}

// A disabled body is passed over and the search goes on upward, so the answer can change whenever
// a body is switched on or off.
Rigidbody* Collider::AttachedBody() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        Rigidbody* body = object->GetComponent<Rigidbody>();
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

Shape Collider::WorldShape() const {
    // A mirrored object has a negative scale, which would make the sizes negative. The shape's own
    // turn is applied first, then the object's.
    Shape shape = ShapeAt(glm::abs(Owner().WorldScale()));
    shape.Center = Owner().TransformPoint(_center);
    shape.Rotation = Owner().Rotation() * shape.Rotation;
    return shape;
}

Bounds Collider::GetBounds() const {
    const Shape shape = WorldShape();
    return {shape.Center, shape.Extents() * 2.0f};
}

void Collider::OnEnable() {
    App().Physics().Add(*this);
}

void Collider::OnDisable() {
    App().Physics().Remove(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("size", &BoxCollider::_size).Above(0);  // m
}

Shape BoxCollider::ShapeAt(Vector3 scale) const {
    return {.Core = _size * scale / 2.0f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &SphereCollider::_radius).Above(0);  // m
}

Shape SphereCollider::ShapeAt(Vector3 scale) const {
    // A sphere must stay round, so the largest scale wins: radius 0.5 at scale (1, 2, 1) becomes
    // 1.
    return {.Radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &CapsuleCollider::_radius).Above(0);  // m
    fields.Add("height", &CapsuleCollider::_height).Above(0);  // m, from tip to tip
    fields.Add("direction", &CapsuleCollider::_direction);
}

Shape CapsuleCollider::ShapeAt(Vector3 scale) const {
    const int along = static_cast<int>(_direction);
    // The core lies along Y and is then turned onto its axis. For X, radius 0.5, height 2 and
    // scale (2, 1, 1), the radius stays 0.5 and the core reaches 2 * 2 / 2 - 0.5 = 1.5 each way,
    // so 4 from tip to tip. A height below twice the radius leaves a sphere.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const Vector3 turn{_direction == Direction::Z ? 90 : 0, 0, _direction == Direction::X ? 90 : 0};
    return {.Rotation = _direction == Direction::Y ? NoRotation : FromEuler(turn),
            .Core = {0, std::max(_height * scale[along] / 2 - radius, 0.0f), 0},
            .Radius = radius};
}

}  // namespace knockabout
