#pragma once

#include <limits>
#include <optional>

#include "gameplay/characters/character_component.h"

namespace knockabout {

/// The point of a fighter that its opponent measures its distance to.
struct MoveTargetInfo {
    static void Describe(Fields<MoveTargetInfo>& fields);

    Event<> OnReachedTarget;
    Ref<SceneObject> Target;
    float MinDistanceToTarget = 0;
    float MaxDistanceToTarget = 0;
    float MaxSpeed = 1;
    bool IsOnlyLook = false;
};

/// Measures, every frame, how far the opponent is.
class MoveController final : public CharacterComponent {
public:
    /// The largest float while there is no target, so that nothing is ever within reach.
    float OffsetToTarget() const { return _offsetToTarget; }
    const std::optional<MoveTargetInfo>& Target() const { return _target; }
    void SetTarget(std::optional<MoveTargetInfo> target) { _target = std::move(target); }

    void OnFrame() override;

private:
    float _offsetToTarget = std::numeric_limits<float>::max();
    std::optional<MoveTargetInfo> _target;
};

}  // namespace knockabout
