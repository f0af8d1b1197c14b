/*
 * Declares the flight made of a single particle effect, whose bookkeeping stays private to the
 * source that defines it.
 */
#pragma once

#include <memory>

#include "metagame/rewards/fly_in/currency_animation_controller_base.h"

namespace knockabout {

class EffectSpawner;

/// Spawns a particle effect that homes in on the counter.
class CurrencyParticleAnimationController final : public CurrencyAnimationControllerBase {
public:
    static void Describe(Fields<CurrencyParticleAnimationController>& fields);

    void Play(const CurrencyAnimationSpawnInfo& spawnInfo, const CurrencyAnimationSettingsBase& info,
              Callback animationCallback, Callback firstCollideCallback) override;

private:
    struct Flight;

    // Static and owning the flight, so it can still settle the callbacks once the controller has
    // gone.
    static Routine Watch(std::unique_ptr<Flight> flight);

    Ref<EffectSpawner> _particleSpawner;
};

}  // namespace knockabout
