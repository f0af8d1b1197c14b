/*
 * Undoes its last move each late frame by restoring the local pose captured on creation, then
 * blends toward the source's pose, so the weight works on the authored pose and not on the
 * previous frame's result.
 */
#include "engine/physics/parent_constraint.h"

#include <utility>

#include "engine/fields/fields.h"

namespace knockabout {

void ParentConstraint::Describe(Fields<ParentConstraint>& fields) {
    fields.Add("source", &ParentConstraint::_source).Required();
    fields.Add("positionOffset", &ParentConstraint::_positionOffset);  // in the source's axes
    fields.Add("rotationOffset", &ParentConstraint::_rotationOffset);
    fields.Add("weight", &ParentConstraint::_weight).Between(0, 1);
    fields.Add("constraintActive", &ParentConstraint::_constraintActive);
}

void ParentConstraint::SetConstraintActive(bool isActive) {
    _constraintActive = isActive;
    if (!isActive) Rest();
}

void ParentConstraint::OnCreate() {
    _restPosition = Owner().LocalPosition();
    _restRotation = Owner().LocalRotation();
}

void ParentConstraint::OnLateFrame() {
    Rest();
    if (!_constraintActive || !_source) return;
    Owner().SetPose(Lerp(Owner().Position(), _source->Position() + _source->Rotation() * _positionOffset, _weight),
                    Slerp(Owner().Rotation(), _source->Rotation() * _rotationOffset, _weight));
    _hasMoved = true;
}

void ParentConstraint::Rest() {
    // Taking and clearing the flag in one go means a second call, or one before the first move,
    // leaves the object's local pose alone.
    if (!std::exchange(_hasMoved, false)) return;
    Owner().SetLocalPosition(_restPosition);
    Owner().SetLocalRotation(_restRotation);
}

}  // namespace knockabout
