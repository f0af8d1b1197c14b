#pragma once

#include "engine/core/curve.h"
#include "engine/fields/described.h"

namespace knockabout {

/// A tween as a designer sets it.
struct TweenInfo {
    static void Describe(Fields<TweenInfo>& fields);

    float Duration = 0;
    float Value = 0;
    knockabout::Curve Curve;
};

}  // namespace knockabout
