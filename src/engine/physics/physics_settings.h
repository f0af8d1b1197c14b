#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace knockabout {

/// Resources/Engine/Physics.asset.
class PhysicsSettings final : public Asset {
public:
    /// Nothing on `Layers` collides with or triggers anything on `Ignore`.
    struct Exception {
        static void Describe(Fields<Exception>& fields);

        LayerMask Layers;
        LayerMask Ignore;
    };

    static void Describe(Fields<PhysicsSettings>& fields);

    bool DoLayersCollide(int a, int b) const;

    Vector3 Gravity{0, -9.81f, 0};
    int SolverIterations = 20;
    std::vector<Exception> Exceptions;
};

}  // namespace knockabout
