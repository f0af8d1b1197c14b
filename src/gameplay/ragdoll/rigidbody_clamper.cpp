/*
 * Limits a body's linear and angular speed from a list of entries. OnCreate hands the angular
 * limit to the body, and OnPhysicsStep then clamps both velocities with the values the entries
 * hold at that moment, so SetClampValue takes effect at the next step.
 */
#include "gameplay/ragdoll/rigidbody_clamper.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/physics/rigidbody.h"

namespace knockabout {

void ClampInfo::Describe(Fields<ClampInfo>& fields) {
    fields.Add("type", &ClampInfo::Type);
    fields.Add("maxValue", &ClampInfo::MaxValue).AtLeast(0);  // m/s or rad/s
}

void RigidbodyClamper::Describe(Fields<RigidbodyClamper>& fields) {
    fields.Add("clampInfos", &RigidbodyClamper::_clampInfos);
    fields.Add("rigidbody", &RigidbodyClamper::_rigidbody);
}

void RigidbodyClamper::FillDefaults() {
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
}

void RigidbodyClamper::SetClampValue(float value, ClampType type) {
    // Changes every entry of the type and adds none, so without such an entry the call does
    // nothing.
    for (ClampInfo& info : _clampInfos) {
        if (info.Type == type) info.MaxValue = value;
    }
}

void RigidbodyClamper::OnCreate() {
    const auto angular = std::ranges::find(_clampInfos, ClampType::AngularVelocity, &ClampInfo::Type);
    if (_rigidbody && angular != _clampInfos.end()) _rigidbody->SetMaxAngularVelocity(angular->MaxValue);
}

void RigidbodyClamper::OnPhysicsStep() {
    // Without a body there is nothing to limit, so the component switches itself off.
    if (!_rigidbody) return SetEnabled(false);
    for (const ClampInfo& info : _clampInfos) {
        if (info.Type == ClampType::Velocity) {
            // Shortens the vector but keeps its direction: (6, 8, 0) with a limit of 5 becomes (3,
            // 4, 0).
            _rigidbody->SetVelocity(ClampLength(_rigidbody->Velocity(), info.MaxValue));
        } else if (info.Type == ClampType::AngularVelocity) {
            _rigidbody->SetAngularVelocity(ClampLength(_rigidbody->AngularVelocity(), info.MaxValue));
        }
    }
}

}  // namespace knockabout
