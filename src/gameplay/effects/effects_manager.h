#pragma once

#include <memory>

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

struct EffectSpawnInfo;
class SpawnedEffect;

/// Plays particle effects out of the object pools.
class EffectsManager final : public SceneSingleton<EffectsManager> {
public:
    /// None, with a warning, when the info has no source.
    std::shared_ptr<SpawnedEffect> PlayEffect(const EffectSpawnInfo& info, SceneObject& spawnTransform);
    /// Returns it now, in place of at the end of its lifetime.
    void DestroyEffect(SpawnedEffect& effect);
    /// Hands the copy to its pool, if it still exists.
    static void DestroyPermanently(const SpawnedEffect& effect);

    /// Where effects are left behind: the level's spawn root, or this object outside a level.
    SceneObject& DefaultTransform() const;
};

}  // namespace knockabout
