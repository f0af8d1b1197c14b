/*
 * Turns a trigger contact into one stab and then disarms the knife until a delay has passed.
 * `_isActive` is the switch: `Initialize` sets it, a stab clears it, and the timer sets it again
 * unless `Dispose` has stopped that timer.
 */
#include "gameplay/weapons/knife_weapon.h"

#include "engine/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time/delay_manager.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"
#include "gameplay/weapons/weapon_utils.h"

namespace knockabout {

void KnifeWeapon::Describe(Fields<KnifeWeapon>& fields) {
    fields.Inherit<WeaponBase>();
    fields.Add("damageInfo", &KnifeWeapon::_damageInfo);
    fields.Add("damageDelay", &KnifeWeapon::_damageDelay).AtLeast(0);  // Seconds of game time.
    fields.Add("hitSound", &KnifeWeapon::_hitSound);
}

void KnifeWeapon::Dispose() {
    // A rearm left running would make a disposed knife active again.
    _rearmRoutine.Stop();
    _isActive = false;
    SetEnabled(false);
}

void KnifeWeapon::OnTriggerBegin(Collider& other) {
    if (!_isActive) return;
    CharacterPartEntity* part = WeaponUtils::OpposingPart(other.Owner(), Character->GetCharacterTeam());
    // Touching its own side or anything that is no body part does not use up the stab.
    if (!part) return;

    // A killing stab disposes this knife from inside `TryDamage`, and must find the rest there to cancel.
    _isActive = false;
    _rearmRoutine = DelayManager::Instance().ExecuteInTime(this, _damageDelay, [this] { _isActive = true; });

    // The push follows the way the holder's body faces, not the angle of the blade.
    _damageInfo.ForceDirection = Character->CharacterRagdoll().Root().Forward();
    _damageInfo.DamagedRigidbody = &part->GetRigidbody();
    _damageInfo.HitPoint = other.ClosestPoint(Owner().Position());
    part->Character().GetHealthComponent().TryDamage(_damageInfo);
    WeaponUtils::PlayHitSound(_hitSound);
}

}  // namespace knockabout
