/*
 * Describes the physics settings as fields and answers from the exception list whether two layers
 * may collide.
 */
#include "engine/physics/physics_settings.h"

#include <algorithm>

#include "engine/fields/fields.h"

namespace knockabout {

void PhysicsSettings::Exception::Describe(Fields<Exception>& fields) {
    fields.Add("layers", &Exception::Layers);
    fields.Add("ignore", &Exception::Ignore);
}

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Add("gravity", &PhysicsSettings::Gravity);  // m/s²
    fields.Add("solverIterations", &PhysicsSettings::SolverIterations).Between(1, 200);
    fields.Add("exceptions", &PhysicsSettings::Exceptions);
}

// Each exception is tried both ways round, so the order of a and b does not matter; with an empty
// list every pair collides.
bool PhysicsSettings::DoLayersCollide(int a, int b) const {
    return std::ranges::none_of(Exceptions, [=](const Exception& exception) {
        return (exception.Layers.Contains(a) && exception.Ignore.Contains(b)) ||
               (exception.Layers.Contains(b) && exception.Ignore.Contains(a));
    });
}

}  // namespace knockabout
