#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/fields/described.h"

namespace knockabout {

class Rigidbody;

/// One hit. Content gives its strength; whoever deals it fills in where and which way.
struct DamageInfo {
    static void Describe(Fields<DamageInfo>& fields);

    /// The impulse of the push, which also decides whether the hit is a strong one.
    float Strength() const { return Force * ForceMultiplier; }

    float Force = 0;
    float Damage = 0;
    float ForceMultiplier = 0;
    Vector3 ForceDirection{0};
    Vector3 HitPoint{0};
    /// The part that is pushed. Without one there is no push and no effect.
    Ref<Rigidbody> DamagedRigidbody;
};

/// Strong hits knock a fighter down, slow time and splash paint. The current fight level sets the bar.
bool IsStrongHit(const DamageInfo& info);

}  // namespace knockabout
