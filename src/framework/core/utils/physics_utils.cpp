#include "framework/core/utils/physics_utils.h"

#include "engine/application.h"
#include "engine/physics/physics_world.h"
#include "engine/time/game_time.h"

namespace knockabout {

void PhysicsUtils::Apply(PhysicsSetupInfo& info) {
    PhysicsWorld& physics = App().Physics();
    if (info.FixedTimeStep < 0) info.FixedTimeStep = App().Time().FixedStep();
    if (info.DefaultSolverIterations < 0) info.DefaultSolverIterations = physics.SolverIterations();
    // The solver works on velocities throughout, so it has just the one count.
    if (info.DefaultSolverVelocityIterations < 0) info.DefaultSolverVelocityIterations = physics.SolverIterations();

    physics.SetSolverIterations(info.DefaultSolverIterations);
    App().Time().SetFixedStep(info.FixedTimeStep);
}

}  // namespace knockabout
