#pragma once

#include "engine/content/asset.h"
#include "gameplay/characters/character_part_type.h"
#include "gameplay/characters/damage_info.h"

namespace knockabout {

class AnimationClip;

/// One attack. Its clip moves the joints' targets, so the blow itself is physical.
class AttackSettings final : public Asset {
public:
    static void Describe(Fields<AttackSettings>& fields);
    void Validate() const override;

    bool ShouldLockRagdoll = false;
    /// Carries the events `StartAttack` and `FinishAttack`, between which it can hit.
    Ref<AnimationClip> Clip;
    float SpeedAnimation = 1;
    float AttackDistance = 1;
    CharacterPartType AttackPartType = CharacterPartType::None;
    DamageInfo PlayerDamageInfo;
    DamageInfo EnemyDamageInfo;
    int PercentageRandomForce = 0;
};

}  // namespace knockabout
