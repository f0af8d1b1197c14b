#include "gameplay/ragdoll/facing_frame.h"

#include "engine/fields/fields.h"

namespace knockabout {

void FacingFrame::Describe(Fields<FacingFrame>& fields) {
    fields.Add("pelvis", &FacingFrame::_pelvis).Required();
}

void FacingFrame::OnLateFrame() {
    // The hips' line tells which way the fighter is turned even while it lies on its face.
    if (glm::dot(_pelvis->Right(), Owner().Right()) >= 0) return;
    Owner().SetRotation(FromEuler({0, _pelvis->Right().x >= 0 ? 0 : 180, 0}));
}

}  // namespace knockabout
