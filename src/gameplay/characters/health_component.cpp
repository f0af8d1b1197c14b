/*
 * Keeps a fighter's health and carries a hit through from start to end. TryDamage stores the hit,
 * lowers the health through SetCurrentHealth, which raises the events, and then applies the push,
 * the effects, the face and the haptics. Listeners therefore run before the ragdoll reacts, but
 * already see the new health and the new LastDamageInfo.
 */
#include "gameplay/characters/health_component.h"

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"
#include "engine/physics/rigidbody.h"
#include "framework/haptics/taptic_manager.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/face_controller.h"
#include "gameplay/effects/effects_utils.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"

namespace knockabout {

void HealthComponent::Describe(Fields<HealthComponent>& fields) {
    fields.Inherit<CharacterComponent>();
    fields.Add("startHealth", &HealthComponent::_startHealth).Above(0);
    fields.Add("damageDuration", &HealthComponent::_damageDuration).AtLeast(0);  // s that the Hit face stays
    // The chance of a hit below half health.
    fields.Add("drippingBloodEffectEnablePercentage", &HealthComponent::_drippingBloodEffectEnablePercentage)
        .Between(0, 100);
    fields.Add("hitFeedBack", &HealthComponent::_hitFeedBack);
}

void HealthComponent::Initialize() {
    // The field starts at -1, so the template's value is used unless another was set. The result
    // is kept, and a further Initialize starts from it again.
    if (_currentStartHealth <= 0) _currentStartHealth = _startHealth;
    SetCurrentHealth(_currentStartHealth);
}

void HealthComponent::SetCurrentHealth(float health) {
    _currentHealth = health;
    OnHealthChanged.Raise(health);
    OnDamage.Raise(_lastDamageInfo);
    // Whether the fighter was dead before is not checked here; TryDamage does that before it
    // calls.
    if (!IsAlive()) OnKilled.Raise();
}

bool HealthComponent::TryDamage(const DamageInfo& info) {
    if (!IsAlive()) return false;
    // Must come before SetCurrentHealth, which raises OnDamage with this stored hit.
    _lastDamageInfo = info;
    SetCurrentHealth(_currentHealth - info.Damage);

    CharacterRagdollController& ragdoll = Character().CharacterRagdoll();
    if (info.DamagedRigidbody) {
        ragdoll.AddForce(*info.DamagedRigidbody, info.ForceDirection * info.Strength());
        SpawnHitEffects(info);
    }
    if (IsAlive()) {
        Character().GetFaceController().RefreshFace(FaceType::Hit, _damageDuration);
    } else {
        ragdoll.Kill();
        Character().GetFaceController().RefreshFace(FaceType::Death);
    }
    TapticManager::Instance().Impact(_hitFeedBack);
    return true;
}

void HealthComponent::ForceKill() {
    // Damage equal to the health leaves exactly 0, which counts as dead. The ragdoll, the death
    // face and the haptics still follow.
    TryDamage({.Damage = _currentHealth});
}

// Runs after the health was lowered, and only for a hit with a DamagedRigidbody, which the
// dripping effect dereferences.
void HealthComponent::SpawnHitEffects(const DamageInfo& info) const {
    const CharacterBase& character = Character();
    // A killing blow gets the blood effect even when it is weak.
    EffectSpawner& splash = IsStrongHit(info) || !IsAlive() ? character.BloodEffect() : character.HitEffect();
    if (const auto effect = EffectsUtils::Spawn(splash)) effect->Effect->Owner().SetPosition(info.HitPoint);

    EffectSpawner* dripping = character.DrippingBloodEffect();
    // With a start health of 10, 5 left gives no dripping, while 4.9 may.
    if (!dripping || _currentHealth >= _currentStartHealth * 0.5f) return;
    // At a setting of 20, a roll of 19 goes on and a roll of 20 stops.
    if (App().Random().Range(0, 100) >= _drippingBloodEffectEnablePercentage) return;
    if (const auto effect = EffectsUtils::Spawn(*dripping)) {
        // Attached to the part that was hit, so that the dripping moves along with it.
        effect->Effect->Owner().SetParent(&info.DamagedRigidbody->Owner());
        effect->Effect->Owner().SetPosition(info.HitPoint);
    }
}

}  // namespace knockabout
