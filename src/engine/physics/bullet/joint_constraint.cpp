/*
 * Turns a joint's drives, angle limits and anchor into speed requests that Bullet's solver meets
 * with bounded impulses. `Prepare` has to run before each solve: it reads both bodies' poses and
 * fills the rows, and `getInfo1` and `getInfo2` only hand over what it left there. Three drives,
 * three limits and three anchor rows are the most a joint can need, which is the size of `_rows`.
 */
#include "engine/physics/bullet/joint_constraint.h"

#include <cmath>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet/conversions.h"

namespace knockabout {
namespace {

/// A parted joint shows, so anchors close this many times faster than other errors.
constexpr float AnchorHaste = 2.5f;

// A quaternion and its negation are the same rotation; the one whose w is not negative describes
// the turn of at most 180 degrees.
btQuaternion Shortest(const btQuaternion& rotation) {
    return rotation.w() < 0 ? -rotation : rotation;
}

btQuaternion ToRotation(Quaternion rotation) {
    rotation = glm::normalize(rotation);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

JointConstraint::JointConstraint(btRigidBody& part, btRigidBody* parent, const ConfigurableJoint& joint)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, part, parent ? *parent : getFixedBody()),
      _joint(joint),
      _hasParent(parent != nullptr) {}

void JointConstraint::Prepare(float step, const btVector3& partCenter, const btVector3& parentCenter) {
    _rowCount = 0;
    setEnabled(m_rbA.getInvMass() > 0 || m_rbB.getInvMass() > 0);
    if (!isEnabled()) return;

    const btQuaternion rotation = m_rbA.getOrientation();
    const btQuaternion rest = m_rbB.getOrientation() * ToRotation(_joint._restRotation);
    // The target counts inverted: 30 degrees about X aims the part at -30 degrees from rest.
    const btQuaternion goal = rest * ToRotation(_joint._targetRotation).inverse();
    const btQuaternion toGoal = Shortest(rotation.inverse() * goal);
    const btMatrix3x3& axes = m_rbA.getWorldTransform().getBasis();
    // Twice the vector part stands in for the angle in radians: close for small errors, but 1.41
    // instead of 1.57 at 90 degrees.
    AddDrive(step, axes.getColumn(0), 2 * toGoal.x(), _joint._angularXDrive);
    // With a parent, a limit of zero already holds this axis with a row of its own, which a drive
    // would only fight.
    if (!_hasParent || _joint._yLimit > 0) AddDrive(step, axes.getColumn(1), 2 * toGoal.y(), _joint._angularYZDrive);
    if (!_hasParent || _joint._zLimit > 0) AddDrive(step, axes.getColumn(2), 2 * toGoal.z(), _joint._angularYZDrive);

    // The solver honours later rows best, so the hard ones come last.
    if (!_hasParent) return;
    AddLimits(step, rest, rotation);
    AddAnchor(step, partCenter, parentCenter);
}

void JointConstraint::AddAnchor(float step, const btVector3& partCenter, const btVector3& parentCenter) {
    const btTransform& part = m_rbA.getWorldTransform();
    const btTransform& parent = m_rbB.getWorldTransform();
    const btVector3 partArm = part.getBasis() * (ToBullet(_joint._partAnchor) - partCenter);
    const btVector3 parentArm = parent.getBasis() * (ToBullet(_joint._parentAnchor) - parentCenter);
    const btVector3 gap = (parent.getOrigin() + parentArm) - (part.getOrigin() + partArm);
    for (int index = 0; index < 3; ++index) {
        const btVector3& axis = btMatrix3x3::getIdentity()[index];
        // A positive speed moves the part towards the parent's anchor. With a step of 0.02 half
        // the gap closes in one step, so a gap of 0.01 asks for 0.25 per second.
        _rows[_rowCount++] = {.Linear = axis,
                              .PartAngular = partArm.cross(axis),
                              .ParentAngular = parentArm.cross(axis),
                              .Speed = gap[index] * ErrorReduction(step * AnchorHaste) / step};
    }
}

void JointConstraint::AddLimits(float step, const btQuaternion& rest, const btQuaternion& rotation) {
    // The bend about the parent's X comes first; what is left over is the sideways swing.
    const btQuaternion relative = rest.inverse() * rotation;
    const float min = glm::radians(_joint._xLimits.x);
    const float max = glm::radians(_joint._xLimits.y);
    const float middle = (min + max) / 2;
    // Wrapping around the middle of the range keeps the angle continuous across it: with limits of
    // 0 and 200 degrees, a reading of -170 becomes 190 and not a bend far below the minimum.
    const float bend = middle + btNormalizeAngle(2 * std::atan2(relative.x(), relative.w()) - middle);
    const btQuaternion bent = rest * btQuaternion({1, 0, 0}, bend);
    const btQuaternion swing = Shortest(bent.inverse() * rotation);

    const btMatrix3x3 axes(bent);
    const float y = glm::radians(_joint._yLimit);
    const float z = glm::radians(_joint._zLimit);
    AddLimit(step, axes.getColumn(0), bend, min, max);
    AddLimit(step, axes.getColumn(1), 2 * std::atan2(swing.y(), swing.w()), -y, y);
    AddLimit(step, axes.getColumn(2), 2 * std::atan2(swing.z(), swing.w()), -z, z);
}

void JointConstraint::AddLimit(float step, const btVector3& axis, float angle, float min, float max) {
    Row& row = AddAngularRow(axis);
    // A locked axis keeps its unlimited impulses both ways, so it is pulled back from either side.
    if (min == max) {
        row.Speed = (min - angle) * ErrorReduction(step) / step;
        return;
    }
    // Inside its range the part may reach the nearer stop within this step, but not pass it.
    const bool isNearMin = angle < (min + max) / 2;
    const bool isInside = min <= angle && angle <= max;
    // With limits of -45 and 45 degrees and a step of 0.02, a part at 40 may turn at up to 250
    // degrees per second; at 50 it is sent back at 50 per second. The zero impulse on one side
    // lets the row push only away from the stop.
    row.Speed = ((isNearMin ? min : max) - angle) * (isInside ? 1 : ErrorReduction(step)) / step;
    (isNearMin ? row.MinImpulse : row.MaxImpulse) = 0;
}

void JointConstraint::AddDrive(float step, const btVector3& axis, float error, const JointDrive& drive) {
    // The spring is taken at the end of the step. Spring 100, damper 10 and step 0.02 give a
    // resistance of 12; an error of 0.5 then asks for a speed of 4.17 with a softness of 4.17, an
    // impulse of 1 from rest, which is spring times error times step.
    const float resistance = step * drive.PositionSpring + drive.PositionDamper;
    if (resistance <= 0) return;
    Row& row = AddAngularRow(axis);
    row.Speed = drive.PositionSpring * error / resistance;
    row.Softness = 1 / (step * resistance);
    row.MaxImpulse = std::min(drive.MaximumForce * step, SIMD_INFINITY);
    row.MinImpulse = -row.MaxImpulse;
}

JointConstraint::Row& JointConstraint::AddAngularRow(const btVector3& axis) {
    // Assigning the whole row also resets the impulses and softness that an earlier step left in
    // it.
    return _rows[_rowCount++] = {.PartAngular = axis, .ParentAngular = axis};
}

void JointConstraint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = _rowCount;
    info->nub = 0;
}

void JointConstraint::getInfo2(btConstraintInfo2* info) {
    for (int index = 0; index < _rowCount; ++index) {
        const Row& row = _rows[index];
        // The parent's axes are negated, so that a row measures the part's speed minus the
        // parent's.
        const int at = index * info->rowskip;
        for (int axis = 0; axis < 3; ++axis) {
            info->m_J1linearAxis[at + axis] = row.Linear[axis];
            info->m_J2linearAxis[at + axis] = -row.Linear[axis];
            info->m_J1angularAxis[at + axis] = row.PartAngular[axis];
            info->m_J2angularAxis[at + axis] = -row.ParentAngular[axis];
        }
        info->m_constraintError[at] = row.Speed;
        info->cfm[at] = row.Softness;
        info->m_lowerLimit[at] = row.MinImpulse;
        info->m_upperLimit[at] = row.MaxImpulse;
    }
}

}  // namespace knockabout
