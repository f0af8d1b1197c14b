#pragma once

#include <limits>

#include "engine/fields/described.h"

namespace knockabout {

/// The spring that turns a joint toward its target.
struct JointDrive {
    static void Describe(Fields<JointDrive>& fields);

    float PositionSpring = 0;
    float PositionDamper = 0;
    float MaximumForce = std::numeric_limits<float>::infinity();

    bool operator==(const JointDrive&) const = default;
};

}  // namespace knockabout
