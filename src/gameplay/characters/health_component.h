#pragma once

#include "framework/haptics/impact_feedback.h"
#include "gameplay/characters/character_component.h"
#include "gameplay/characters/damage_info.h"

namespace knockabout {

/// A fighter's health. Takes hits, pushes the part that was hit, and dies once.
class HealthComponent final : public CharacterComponent {
public:
    static void Describe(Fields<HealthComponent>& fields);

    /// Raised by every change of health, with the last hit; for the start health that is all zero.
    Event<const DamageInfo&> OnDamage;
    Event<float> OnHealthChanged;
    Event<> OnKilled;

    void Initialize() override;

    /// False when the fighter is already dead.
    bool TryDamage(const DamageInfo& info);
    /// Without a push or an effect.
    void ForceKill();

    bool IsAlive() const { return _currentHealth > 0; }
    /// A killing blow may take it below 0.
    float CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(float health);
    float StartHealth() const { return _startHealth; }
    /// What this fight starts with. Set it before `Initialize`; 0 or less means the template's own.
    float CurrentStartHealth() const { return _currentStartHealth; }
    void SetCurrentStartHealth(float health) { _currentStartHealth = health; }
    const DamageInfo& LastDamageInfo() const { return _lastDamageInfo; }

private:
    void SpawnHitEffects(const DamageInfo& info) const;

    float _startHealth = 10;
    float _damageDuration = 0;
    int _drippingBloodEffectEnablePercentage = 20;
    ImpactFeedback _hitFeedBack = ImpactFeedback::Light;
    DamageInfo _lastDamageInfo;
    float _currentHealth = 0;
    float _currentStartHealth = -1;
};

}  // namespace knockabout
