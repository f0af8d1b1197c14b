/*
 * Declares the list of speed limits and the component that applies it to one body, either assigned
 * or found by FillDefaults.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

class Rigidbody;

enum class ClampType { None = 0, Velocity = 1, AngularVelocity = 2 };

struct ClampInfo {
    static void Describe(Fields<ClampInfo>& fields);

    // An entry left at None is passed over in every step.
    ClampType Type = ClampType::None;
    // Zero is a real limit, not "unlimited": it holds that velocity at zero.
    float MaxValue = 0;
};

/// A speed limit for a body, applied before every physics step.
class RigidbodyClamper final : public Component {
public:
    static void Describe(Fields<RigidbodyClamper>& fields);
    void FillDefaults() override;

    void SetClampVelocity(float value) { SetClampValue(value, ClampType::Velocity); }
    void SetClampAngularVelocity(float value) { SetClampValue(value, ClampType::AngularVelocity); }
    void SetClampValue(float value, ClampType type);

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    std::vector<ClampInfo> _clampInfos;
    Ref<Rigidbody> _rigidbody;
};

}  // namespace knockabout
