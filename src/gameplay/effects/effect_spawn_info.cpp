/*
 * Lists the stored settings of a particle effect. None is marked as required, so code that uses
 * them has to allow for a missing SourceEffect, as the spawners do before spawning or preloading.
 */
#include "gameplay/effects/effect_spawn_info.h"

#include "engine/fields/fields.h"
#include "engine/render/particle_system.h"

namespace knockabout {

void EffectSpawnInfo::Describe(Fields<EffectSpawnInfo>& fields) {
    fields.Add("sourceEffect", &EffectSpawnInfo::SourceEffect);
    fields.Add("useSourceTransform", &EffectSpawnInfo::UseSourceTransform);
    fields.Add("shouldAutoDestroy", &EffectSpawnInfo::ShouldAutoDestroy);
    fields.Add("lifeTime", &EffectSpawnInfo::LifeTime);  // Seconds: of game time, or real ones with isUnscaled.
    fields.Add("isUnscaled", &EffectSpawnInfo::IsUnscaled);
}

}  // namespace knockabout
