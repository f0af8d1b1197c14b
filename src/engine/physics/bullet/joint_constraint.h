#pragma once

#include <algorithm>
#include <array>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/configurable_joint.h"

namespace knockabout {

/// The share of a position error that one step removes. It follows the step's length, so that bodies do not spring
/// apart when slow motion shortens the step.
inline float ErrorReduction(float step) {
    return std::min(step * 10, 0.5f);
}

/// A joint as rows for Bullet's solver: the anchor, the angle limits and the drives. The drives are implicit springs,
/// which stay stable however stiff they are; they need `SoftRowSolver`.
class JointConstraint final : public btTypedConstraint {
public:
    /// Without a `parent` the part is only driven.
    JointConstraint(btRigidBody& part, btRigidBody* parent, const ConfigurableJoint& joint);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    /// Works out the rows for the coming step. The anchors are relative to each body's centre of mass.
    void Prepare(float step, const btVector3& partCenter, const btVector3& parentCenter);

private:
    /// Asks for a speed of the part relative to its parent, along or about one axis.
    struct Row {
        btVector3 Linear{0, 0, 0};
        btVector3 PartAngular;
        btVector3 ParentAngular;
        float Speed = 0;
        float Softness = 0;
        float MinImpulse = -SIMD_INFINITY;
        float MaxImpulse = SIMD_INFINITY;
    };

    void AddAnchor(float step, const btVector3& partCenter, const btVector3& parentCenter);
    void AddLimits(float step, const btQuaternion& rest, const btQuaternion& rotation);
    void AddLimit(float step, const btVector3& axis, float angle, float min, float max);
    void AddDrive(float step, const btVector3& axis, float error, const JointDrive& drive);
    Row& AddAngularRow(const btVector3& axis);

    const ConfigurableJoint& _joint;
    bool _hasParent;
    std::array<Row, 9> _rows;
    int _rowCount = 0;
};

}  // namespace knockabout
