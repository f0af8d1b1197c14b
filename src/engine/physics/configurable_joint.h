#pragma once

#include "engine/physics/joint_drive.h"
#include "engine/scene/component.h"

namespace knockabout {

class Rigidbody;

/// Hangs its object's body on another at one point, limits how far it turns, and springs it toward a target. The pose
/// in which the two start is the rest pose, and they do not collide with each other. Without a connected body it is
/// only a drive, and the rest pose is the world's axes.
class ConfigurableJoint final : public Component {
public:
    static void Describe(Fields<ConfigurableJoint>& fields);
    void Validate() const override;

    Rigidbody* ConnectedBody() const;

    /// The part is driven toward `connected * rest * inverse(target)`: a positive x swings a hanging limb forward.
    /// The value is kept as given, and normalised only where it is used.
    const Quaternion& TargetRotation() const { return _targetRotation; }
    void SetTargetRotation(const Quaternion& target) { _targetRotation = target; }
    const JointDrive& AngularXDrive() const { return _angularXDrive; }
    void SetAngularXDrive(const JointDrive& drive) { _angularXDrive = drive; }
    const JointDrive& AngularYZDrive() const { return _angularYZDrive; }
    void SetAngularYZDrive(const JointDrive& drive) { _angularYZDrive = drive; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class JointConstraint;

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor{0};
    Quaternion _targetRotation = NoRotation;
    JointDrive _angularXDrive;
    JointDrive _angularYZDrive;
    Vector2 _xLimits{0};
    float _yLimit = 0;
    float _zLimit = 0;

    // How the two bodies stood when they were joined, each anchor in its own body's axes.
    Quaternion _restRotation = NoRotation;
    Vector3 _partAnchor{0};
    Vector3 _parentAnchor{0};
    bool _isJoined = false;
};

}  // namespace knockabout
