/*
 * Reads and checks a joint's settings, and measures how its two bodies stand to each other when it
 * starts. That pose is taken once and kept through later disabling, so a joint enabled again
 * returns to its first rest pose and not to the one it has drifted into.
 */
#include "engine/physics/configurable_joint.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace knockabout {

void JointDrive::Describe(Fields<JointDrive>& fields) {
    fields.Add("positionSpring", &JointDrive::PositionSpring).AtLeast(0);  // N·m/rad
    fields.Add("positionDamper", &JointDrive::PositionDamper).AtLeast(0);  // N·m·s/rad
    fields.Add("maximumForce", &JointDrive::MaximumForce).AtLeast(0);      // N·m
}

void ConfigurableJoint::Describe(Fields<ConfigurableJoint>& fields) {
    fields.Add("connectedBody", &ConfigurableJoint::_connectedBody);
    fields.Add("anchor", &ConfigurableJoint::_anchor);  // local
    fields.Add("targetRotation", &ConfigurableJoint::_targetRotation);
    fields.Add("angularXDrive", &ConfigurableJoint::_angularXDrive);
    fields.Add("angularYZDrive", &ConfigurableJoint::_angularYZDrive);
    // Degrees from the rest pose; a positive x swings a hanging limb backward. No room at all locks the axis.
    fields.Add("xLimits", &ConfigurableJoint::_xLimits);
    fields.Add("yLimit", &ConfigurableJoint::_yLimit).Between(0, 90);
    fields.Add("zLimit", &ConfigurableJoint::_zLimit).Between(0, 90);
    // One drive is written to both the x and the yz drive.
    fields.AddShorthand("drives", [](ConfigurableJoint& joint, const ContentValue& content) {
        joint._angularXDrive = joint._angularYZDrive = content.As<JointDrive>();
    });
}

void ConfigurableJoint::Validate() const {
    if (!GetComponent<Rigidbody>()) RefuseField("", "needs a Rigidbody on its object");
    if (_connectedBody == GetComponent<Rigidbody>()) RefuseField("connectedBody", "is the joint's own body");
    // Equal limits are accepted, as they lock the axis.
    if (_xLimits.x > _xLimits.y) RefuseField("xLimits", "the lower limit comes first");
}

Rigidbody* ConfigurableJoint::ConnectedBody() const {
    return _connectedBody;
}

void ConfigurableJoint::OnEnable() {
    // Before OnStart there is no rest pose to hold to, so the first registration is left to it.
    if (_isJoined) App().Physics().Add(*this);
}

void ConfigurableJoint::OnStart() {
    if (_connectedBody) {
        const SceneObject& parent = _connectedBody->Owner();
        const Vector3 anchor = Owner().TransformPoint(_anchor);
        // The part's rotation as its parent sees it: a parent at 30 degrees and a part at 50 about
        // the same axis give 20. Without a connected body the defaults stay.
        _restRotation = glm::conjugate(parent.Rotation()) * Owner().Rotation();
        // Both anchors come from one world point, so the joint starts without a gap. Only rotation
        // and position are undone, which leaves the offsets in world lengths: a point at height 2
        // is 0.5 above a part at 1.5 and 1 above a parent at 1.
        _partAnchor = glm::conjugate(Owner().Rotation()) * (anchor - Owner().Position());
        _parentAnchor = glm::conjugate(parent.Rotation()) * (anchor - parent.Position());
    }
    _isJoined = true;
    App().Physics().Add(*this);
}

void ConfigurableJoint::OnDisable() {
    App().Physics().Remove(*this);
}

}  // namespace knockabout
