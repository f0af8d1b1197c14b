/*
 * Flies a currency as one particle effect and turns the homing's counts into the caller's two
 * callbacks. Each Play with matching settings puts its debts in a Flight, which listens to the
 * homing and is owned by the Watch routine. A fall in the count reports the first arrival; an
 * empty system, or Watch finding the homing idle or gone, calls End, which settles whatever is
 * left.
 */
#include "metagame/rewards/fly_in/currency_particle_animation_controller.h"

#include <utility>

#include "engine/fields/fields.h"
#include "engine/render/particle_system.h"
#include "framework/core/time/delay_manager.h"
#include "gameplay/effects/effect_spawner.h"
#include "gameplay/effects/effects_utils.h"
#include "gameplay/effects/spawned_effect.h"
#include "metagame/rewards/fly_in/currency_animation_settings.h"
#include "metagame/rewards/fly_in/currency_particle.h"
#include "metagame/rewards/fly_in/particle_homing.h"

namespace knockabout {

/// What one `Play` still owes its caller.
struct CurrencyParticleAnimationController::Flight final : Object {
    // Emptied before it is invoked, so later decreases call nothing.
    void Arrive() { Invoke(std::exchange(FirstCollideCallback, {})); }

    void End() {
        // Both OnParticlesEmpty and Watch lead here; the second call stops at this line.
        if (std::exchange(IsOver, true)) return;
        // The effect is pooled, so listeners left on its homing would fire in a later flight.
        if (Homing) {
            Homing->OnParticlesDecrease.RemoveAll(this);
            Homing->OnParticlesEmpty.RemoveAll(this);
        }
        // Pays the first arrival if no decrease has done so, and keeps it ahead of the last.
        Arrive();
        EndFlight(Controller, SpawnInfo, AnimationCallback);
    }

    Ref<const CurrencyAnimationControllerBase> Controller;
    CurrencyAnimationSpawnInfo SpawnInfo;
    Callback AnimationCallback;
    Callback FirstCollideCallback;
    Ref<ParticleHoming> Homing;
    bool IsOver = false;
};

void CurrencyParticleAnimationController::Describe(Fields<CurrencyParticleAnimationController>& fields) {
    fields.Inherit<CurrencyAnimationControllerBase>();
    fields.Add("particleSpawner", &CurrencyParticleAnimationController::_particleSpawner).Required();
}

void CurrencyParticleAnimationController::Play(const CurrencyAnimationSpawnInfo& spawnInfo,
                                               const CurrencyAnimationSettingsBase& info, Callback animationCallback,
                                               Callback firstCollideCallback) {
    CurrencyAnimationControllerBase::Play(spawnInfo, info, animationCallback, firstCollideCallback);
    auto flight = std::make_unique<Flight>();
    flight->Controller = this;
    flight->SpawnInfo = spawnInfo;
    flight->AnimationCallback = std::move(animationCallback);
    flight->FirstCollideCallback = std::move(firstCollideCallback);

    const Ref settings = dynamic_cast<const CurrencyParticleAnimationSettings*>(&info);
    // With settings of another kind both callbacks run at once, as nothing flies.
    if (!settings) return flight->End();

    EffectSpawnInfo effectInfo = _particleSpawner->Info();
    effectInfo.SourceEffect = &settings->Particle->MainParticle();
    SceneObject& effect = EffectsUtils::Spawn(effectInfo, _particleSpawner->Owner())->Effect->Owner();
    Place(effect, spawnInfo);
    effect.SetLocalScale(settings->Particle->Owner().LocalScale());

    ParticleHoming& homing = effect.GetComponent<CurrencyParticle>()->GetParticleHoming();
    flight->Homing = &homing;
    homing.OnParticlesDecrease.Add(flight.get(), &Flight::Arrive);
    // When several particles vanish in one frame, say from 5 to 2, the event is raised once, so
    // there is one sound.
    homing.OnParticlesDecrease.Add(flight.get(), [self = Ref(this), settings] {
        self->BounceTargetPoint(*settings, nullptr);
        PlayArrivalFeedback(settings->CollideSound, settings->CollideImpactFeedback);
    });
    homing.OnParticlesEmpty.Add(flight.get(), &Flight::End);
    homing.SetTarget(&TargetCurrencyPoint());
    // Watch takes ownership, so the flight outlives this call; the homing's listeners point into
    // it until End removes them.
    DelayManager::Instance().ExecuteRoutine(Watch(std::move(flight)));
}

/// Ends the flight of an effect that emits nothing, or goes back to its pool with particles still in the air.
Routine CurrencyParticleAnimationController::Watch(std::unique_ptr<Flight> flight) {
    while (!flight->IsOver && flight->Homing && flight->Homing->IsBusy()) co_await NextFrame{};
    flight->End();
}

}  // namespace knockabout
