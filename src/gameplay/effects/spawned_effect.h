#pragma once

#include <memory>

#include "engine/render/particle_system.h"
#include "gameplay/effects/effect_spawn_info.h"

namespace knockabout {

class ParticleContainer;

/// One effect in play. It goes back to its pool once, and does so on time whether or not anyone keeps this.
class SpawnedEffect : public std::enable_shared_from_this<SpawnedEffect> {
public:
    SpawnedEffect(ParticleSystem& effect, const EffectSpawnInfo& spawnInfo);

    /// The copy. Once it has been returned, it may be playing for someone else.
    const Ref<ParticleSystem> Effect;

    ParticleContainer* GetParticleContainer() const { return _particleContainer; }

    /// Returns it after its lifetime, counted from now.
    void DestroyEffect(bool shouldStopEffect) { DestroyEffect(_spawnInfo.LifeTime, shouldStopEffect); }
    void DestroyEffect(float delay, bool shouldStopEffect);
    void DestroyEffectImmediate(bool shouldStopEffect) { DestroyEffect(-1, shouldStopEffect); }

private:
    void DestroyWithDelay(float delay);
    void FinishDestroy();

    Ref<ParticleContainer> _particleContainer;
    RoutineHandle _destroyRoutine;
    EffectSpawnInfo _spawnInfo;
    bool _isDestroyed = false;
};

}  // namespace knockabout
