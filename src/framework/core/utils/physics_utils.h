#pragma once

namespace knockabout {

/// How finely to simulate. A negative value means "as it is now".
struct PhysicsSetupInfo {
    static constexpr PhysicsSetupInfo Optimized() { return {0.05f, 2, 1}; }
    static constexpr PhysicsSetupInfo Default() { return {0.02f, 6, 1}; }

    float FixedTimeStep = -1;
    int DefaultSolverIterations = -1;
    int DefaultSolverVelocityIterations = -1;
};

namespace PhysicsUtils {

/// Also fills the unset fields of `info` with what is in force.
void Apply(PhysicsSetupInfo& info);

}  // namespace PhysicsUtils

}  // namespace knockabout
