/*
 * Lists the content fields of a hit and measures its strength against the current level.
 */
#include "gameplay/characters/damage_info.h"

#include "engine/fields/fields.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level.h"

namespace knockabout {

void DamageInfo::Describe(Fields<DamageInfo>& fields) {
    fields.Add("force", &DamageInfo::Force).AtLeast(0);  // N·s
    fields.Add("damage", &DamageInfo::Damage).AtLeast(0);
    fields.Add("forceMultiplier", &DamageInfo::ForceMultiplier).AtLeast(0);
}

bool IsStrongHit(const DamageInfo& info) {
    const Level* level = CommonLevelsManager::Instance().GetCurrentLevel<Level>();
    // Without a current level no hit is strong. Force 10 with multiplier 1.5 gives 15, which is
    // strong for a MinForce of up to and including 15.
    return level && level->MinForce() <= info.Strength();
}

}  // namespace knockabout
