/*
 * Plays an effect by taking a copy of its object from the pool, placing it, starting it and
 * wrapping it in a `SpawnedEffect`. The way back runs through that handle: it marks itself
 * finished and calls `DestroyPermanently`, which returns the copy.
 */
#include "gameplay/effects/effects_manager.h"

#include "engine/core/log.h"
#include "framework/core/pools/pool_manager.h"
#include "framework/core/states/game_container.h"
#include "gameplay/effects/spawned_effect.h"

namespace knockabout {

std::shared_ptr<SpawnedEffect> EffectsManager::PlayEffect(const EffectSpawnInfo& info, SceneObject& spawnTransform) {
    if (!info.SourceEffect) {
        Log::Warning("Can't find effect");
        return nullptr;
    }
    const SceneObject& source = info.SourceEffect->Owner();
    // A source that has a parent plays at its own position under that parent; one without takes
    // both from `spawnTransform`.
    const SceneObject& place = source.Parent() ? source : spawnTransform;
    SceneObject* parent = source.Parent() ? source.Parent() : &spawnTransform;
    SceneObject& copy = PoolManager::Instance().GetFromPool(source, place.Position(), place.Rotation(), parent);

    const auto spawned = std::make_shared<SpawnedEffect>(*Ref(copy.GetComponent<ParticleSystem>()), info);
    copy.SetActive(true);
    spawned->Effect->Play();
    if (info.UseSourceTransform) {
        // A pooled copy comes with the scale of wherever it played last.
        copy.SetLocalScale(source.LocalScale());
    } else {
        // The copy leaves its first parent here, so it takes the source's world scale instead of
        // the local one.
        copy.SetParent(&DefaultTransform());
        copy.SetLocalScale(source.WorldScale());
    }
    // Only the countdown starts here, and the particles are not stopped. With a lifetime of zero
    // or less the copy goes back at once.
    if (info.ShouldAutoDestroy) spawned->DestroyEffect(false);
    return spawned;
}

void EffectsManager::DestroyEffect(SpawnedEffect& effect) {
    effect.DestroyEffectImmediate(false);
}

void EffectsManager::DestroyPermanently(const SpawnedEffect& effect) {
    if (effect.Effect) PoolUtils::ReturnToPool(effect.Effect->Owner());
}

SceneObject& EffectsManager::DefaultTransform() const {
    SceneObject* root = GameContainer::Instance().DefaultSpawnObjectsRoot();
    return root ? *root : Owner();
}

}  // namespace knockabout
