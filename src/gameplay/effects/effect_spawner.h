#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "framework/core/pools/pool_manager.h"
#include "gameplay/effects/effect_spawn_info.h"

namespace knockabout {

class SpawnedEffect;

/// A place where an effect is played, by `EffectsUtils::Spawn`. It fills the effect's pool ahead of time.
class EffectSpawner final : public Component {
public:
    static void Describe(Fields<EffectSpawner>& fields);

    const EffectSpawnInfo& Info() const { return _info; }
    void Preload(bool isForce);

    void OnCreate() override;

private:
    EffectSpawnInfo _info;
    PoolInitializeInfo _poolInitializeInfo = PoolInitializeInfo::Default();
};

/// An effect that belongs to no place.
class ScriptableEffectSpawner final : public Asset {
public:
    static void Describe(Fields<ScriptableEffectSpawner>& fields);

    const EffectSpawnInfo& SpawnInfo() const { return _spawnInfo; }
    /// Without a parent it goes into the level. None without a source.
    std::shared_ptr<SpawnedEffect> Spawn(Vector3 position, const Quaternion& rotation,
                                         SceneObject* parent = nullptr) const;

private:
    EffectSpawnInfo _spawnInfo;
};

}  // namespace knockabout
