/*
 * Forwards both ways of asking for an effect to `EffectsManager::PlayEffect`; a spawner supplies
 * its info and the object it sits on.
 */
#include "gameplay/effects/effects_utils.h"

#include "gameplay/effects/effects_manager.h"

namespace knockabout::EffectsUtils {

std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawner& spawner) {
    return Spawn(spawner.Info(), spawner.Owner());
}

std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawnInfo& info, SceneObject& spawnTransform) {
    return EffectsManager::Instance().PlayEffect(info, spawnTransform);
}

}  // namespace knockabout::EffectsUtils
