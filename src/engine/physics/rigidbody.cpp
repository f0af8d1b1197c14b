/*
 * Adds the body to the physics world while it is enabled and keeps its velocities in line with its
 * kinematic state. Becoming kinematic and being disabled both release the object, clearing its pin
 * and its drawn pose.
 */
#include "engine/physics/rigidbody.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/physics/physics_world.h"

namespace knockabout {

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::_mass).Above(0);                              // kg
    fields.Add("drag", &Rigidbody::_drag).AtLeast(0);                            // rate of slowing, 1/s
    fields.Add("angularDrag", &Rigidbody::_angularDrag).AtLeast(0);              // 1/s
    fields.Add("inertiaScale", &Rigidbody::_inertiaScale).Above(0);              // above 1 steadies thin limbs
    fields.Add("maxAngularVelocity", &Rigidbody::_maxAngularVelocity).Above(0);  // rad/s
    fields.Add("centerOfMass", &Rigidbody::_centerOfMass);  // local; the middle of the colliders if left out
    fields.Add("useGravity", &Rigidbody::_useGravity);
    fields.Add("isKinematic", &Rigidbody::_isKinematic);
    fields.Add("constraints", &Rigidbody::_constraints);
}

// OnFieldsChanged passes in the value already stored, so an early return for an unchanged value
// would skip the work after a field edit.
void Rigidbody::SetIsKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (!isKinematic) return;
    // Clears what was set before; from here on the setters below refuse new values until the body
    // is dynamic again.
    _velocity = _angularVelocity = Vector3(0);
    ReleaseObject();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!_isKinematic) _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!_isKinematic) _angularVelocity = velocity;
}

void Rigidbody::OnEnable() {
    App().Physics().Add(*this);
}

void Rigidbody::OnDisable() {
    App().Physics().Remove(*this);
    ReleaseObject();
}

void Rigidbody::ReleaseObject() {
    Owner().SetPinned(false);
    Owner().ClearDrawnPose();
}

}  // namespace knockabout
