#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/fields/described.h"
#include "gameplay/characters/skins/skin_info.h"

namespace knockabout {

class CharacterSkinControllerBase;
class HandsReward;
class LegsReward;
class SetsSkinReward;

/// The health and the looks of one level's enemy.
struct EnemyLevelInfo {
    static void Describe(Fields<EnemyLevelInfo>& fields);

    void DrawParts();
    /// Puts on the set, the drawn hands and legs, and then the extras.
    void Dress(CharacterSkinControllerBase& skins) const;

    /// None keeps the fighter's own.
    std::optional<float> StartHealth;
    Ref<SetsSkinReward> Set;
    std::vector<Ref<LegsReward>> AvailableLegs;
    std::vector<Ref<HandsReward>> AvailableHands;
    knockabout::ObjectSkinInfo ObjectSkinInfo;

    /// Drawn when the enemy is dressed, and kept for its double in the fatality.
    Ref<LegsReward> SetLegs;
    Ref<HandsReward> SetHands;
};

}  // namespace knockabout
