#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// The parent of a fighter's parts. It turns round when the pelvis has, so that local +Z is always the fighter's front.
/// The parts are simulated and do not turn with it.
class FacingFrame final : public Component {
public:
    static void Describe(Fields<FacingFrame>& fields);

    void OnLateFrame() override;

private:
    Ref<SceneObject> _pelvis;
};

}  // namespace knockabout
