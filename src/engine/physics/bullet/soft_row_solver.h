#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace knockabout {

/// Bullet's solver leaves a row's softness out of its effective mass, which makes weak springs blow up. This one puts
/// it in.
class SoftRowSolver final : public btSequentialImpulseConstraintSolver {
protected:
    void convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& info) override {
        btSequentialImpulseConstraintSolver::convertJoints(constraints, count, info);
        for (int index = 0; index < m_tmpSolverNonContactConstraintPool.size(); ++index) {
            btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[index];
            const btScalar share = 1 / (1 + row.m_cfm * row.m_jacDiagABInv);
            row.m_rhs *= share;
            row.m_jacDiagABInv *= share;
            row.m_cfm *= row.m_jacDiagABInv;
        }
    }
};

}  // namespace knockabout
