/*
 * Times the return of one pooled copy. Requests that get past the check in `DestroyEffect` either
 * finish at once or schedule `FinishDestroy`, after which `_isDestroyed` turns further ones away.
 */
#include "gameplay/effects/spawned_effect.h"

#include "framework/core/time/delay_manager.h"
#include "gameplay/effects/effects_manager.h"
#include "gameplay/effects/particle_groups.h"

namespace knockabout {

SpawnedEffect::SpawnedEffect(ParticleSystem& effect, const EffectSpawnInfo& spawnInfo)
    : Effect(&effect), _particleContainer(effect.GetComponent<ParticleContainer>()), _spawnInfo(spawnInfo) {}

void SpawnedEffect::DestroyEffect(float delay, bool shouldStopEffect) {
    if (_isDestroyed || !Effect) return;
    if (shouldStopEffect) Effect->Stop();
    DestroyWithDelay(delay);
}

void SpawnedEffect::DestroyWithDelay(float delay) {
    // Taken before the old routine is stopped, since that routine's callback may hold the last
    // other reference to this object.
    const std::shared_ptr<SpawnedEffect> self = shared_from_this();
    // A new request replaces the pending one: asking for 1 second while 5 remain returns the copy
    // after 1.
    _destroyRoutine.Stop();
    if (delay <= 0) return FinishDestroy();

    DelayManager& delays = DelayManager::Instance();
    const Callback finish = [self] { self->FinishDestroy(); };
    _destroyRoutine = _spawnInfo.IsUnscaled ? delays.ExecuteInTimeUnscaled(Effect, delay, finish)
                                            : delays.ExecuteInTime(Effect, delay, finish);
}

void SpawnedEffect::FinishDestroy() {
    _isDestroyed = true;
    EffectsManager::DestroyPermanently(*this);
}

}  // namespace knockabout
