#pragma once

#include <string>
#include <vector>

#include "gameplay/characters/character_component.h"

namespace knockabout {

class AttackSettings;
class CharacterPartEntity;
struct Collision;
struct DamageInfo;

/// Plays a fighter's attacks, drawn at random, and deals at most one hit with each.
class CharacterAttackController final : public CharacterComponent {
public:
    static void Describe(Fields<CharacterAttackController>& fields);

    Event<> OnAttackFinished;

    void Initialize() override;
    /// Closes a running attack first.
    void Dispose() override;

    /// No attack is running. None starts while the body is limp.
    bool CanAttack() const { return _canAttack; }
    /// The running attack, or else the next.
    const AttackSettings& CurrentAttack() const { return *_currentAttack; }
    /// Draws the next attack.
    void RandomAttack();
    void SwitchAttacks(bool isRifle);
    /// Draws another attack and is ready for it.
    void RefreshAttack();

private:
    void Play();
    void OpenWindow();
    void Hit(const Collision& collision, CharacterPartEntity& otherPart);
    /// A blow that knocks the fighter limp cuts its attack short.
    void HandleDamage(const DamageInfo& info);
    void Finish();

    std::vector<Ref<AttackSettings>> _attacks;
    std::vector<Ref<AttackSettings>> _rifleWeaponAttacks;
    std::string _hitSound;
    Ref<AttackSettings> _currentAttack;
    /// This attack has had its hit.
    bool _isFirstHit = false;
    std::vector<Ref<AttackSettings>> _currentAttacks;
    bool _canAttack = false;
};

}  // namespace knockabout
