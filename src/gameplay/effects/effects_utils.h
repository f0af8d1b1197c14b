#pragma once

#include <memory>

#include "gameplay/effects/effect_spawner.h"
#include "gameplay/effects/spawned_effect.h"

/// Both give none when there is no source to play.
namespace knockabout::EffectsUtils {

std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawner& spawner);
std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawnInfo& info, SceneObject& spawnTransform);

}  // namespace knockabout::EffectsUtils
