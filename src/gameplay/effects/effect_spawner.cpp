/*
 * Prepares pools for effects placed on scene objects, and spawns effects from shared settings at a
 * given pose.
 */
#include "gameplay/effects/effect_spawner.h"

#include "engine/fields/fields.h"
#include "gameplay/effects/effects_manager.h"
#include "gameplay/effects/effects_utils.h"

namespace knockabout {

void EffectSpawner::Describe(Fields<EffectSpawner>& fields) {
    fields.Add("info", &EffectSpawner::_info);
    fields.Add("poolInitializeInfo", &EffectSpawner::_poolInitializeInfo);
}

void EffectSpawner::OnCreate() {
    if (!_info.SourceEffect) return;
    SceneObject& source = _info.SourceEffect->Owner();
    // A source with a parent is a child in the scene serving as its own template, so it is
    // switched off to keep the template itself from showing.
    if (source.Parent()) source.SetActive(false);
    Preload(false);
}

// Dereferences SourceEffect without a check, so callers must know it is set, as OnCreate does.
void EffectSpawner::Preload(bool isForce) {
    _poolInitializeInfo.PoolObject = &_info.SourceEffect->Owner();
    PoolUtils::Initialize(_poolInitializeInfo, isForce);
}

void ScriptableEffectSpawner::Describe(Fields<ScriptableEffectSpawner>& fields) {
    fields.Add("spawnInfo", &ScriptableEffectSpawner::_spawnInfo);
}

// Returns null when no source effect is set, so callers must check the result. Without a parent,
// the effect goes under the manager's default transform.
std::shared_ptr<SpawnedEffect> ScriptableEffectSpawner::Spawn(Vector3 position, const Quaternion& rotation,
                                                              SceneObject* parent) const {
    if (!_spawnInfo.SourceEffect) return nullptr;
    std::shared_ptr<SpawnedEffect> spawned =
        EffectsUtils::Spawn(_spawnInfo, parent ? *parent : EffectsManager::Instance().DefaultTransform());
    spawned->Effect->Owner().SetPose(position, rotation);
    return spawned;
}

}  // namespace knockabout
