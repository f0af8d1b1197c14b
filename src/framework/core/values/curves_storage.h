#pragma once

#include "engine/core/curve.h"
#include "framework/core/singletons/scriptable_singleton.h"

namespace knockabout {

/// Curves for any animation to share.
class CurvesStorage final : public ScriptableSingleton<CurvesStorage> {
public:
    static void Describe(Fields<CurvesStorage>& fields) { fields.Add("pingPong", &CurvesStorage::PingPong); }

    Curve PingPong;
};

}  // namespace knockabout
