/*
 * Measures how far the fighter's centre point is from its move target and keeps the result in
 * _offsetToTarget.
 */
#include "gameplay/characters/move_controller.h"

#include "engine/fields/fields.h"
#include "gameplay/characters/character_base.h"

namespace knockabout {

void MoveTargetInfo::Describe(Fields<MoveTargetInfo>& fields) {
    fields.Add("target", &MoveTargetInfo::Target);
    fields.Add("minDistanceToTarget", &MoveTargetInfo::MinDistanceToTarget);
    fields.Add("maxDistanceToTarget", &MoveTargetInfo::MaxDistanceToTarget);
    fields.Add("maxSpeed", &MoveTargetInfo::MaxSpeed);
    fields.Add("isOnlyLook", &MoveTargetInfo::IsOnlyLook);
}

void MoveController::OnFrame() {
    // Both the target entry and the object inside it may be absent. The largest float then stands
    // for the distance, so a missing target reads as very far away, not as reached.
    _offsetToTarget = _target && _target->Target
                          ? glm::distance(_target->Target->Position(), Character().CenterPoint().Position())
                          : std::numeric_limits<float>::max();
}

}  // namespace knockabout
