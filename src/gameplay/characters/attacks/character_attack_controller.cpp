/*
 * Takes one attack at a time from the draw to the finish. The fighter's OnFireEvent leads to Play,
 * the clip's start event switches the striking parts on, a collision with the opponent goes
 * through Hit, and the finish event ends the attack and draws the next. The steps share
 * _currentAttack, from which they read the clip, the parts and the damage. _canAttack is false
 * while an attack runs, and _isFirstHit marks that its one hit is spent.
 */
#include "gameplay/characters/attacks/character_attack_controller.h"

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"
#include "engine/physics/rigidbody.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/utils/list_utills.h"
#include "gameplay/characters/attacks/attack_settings.h"
#include "gameplay/characters/attacks/character_animator_controller.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/character_collision_controller.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/characters/face_controller.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"

namespace knockabout {

void CharacterAttackController::Describe(Fields<CharacterAttackController>& fields) {
    fields.Inherit<CharacterComponent>();
    fields.Add("attacks", &CharacterAttackController::_attacks).Required();
    fields.Add("rifleWeaponAttacks", &CharacterAttackController::_rifleWeaponAttacks);
    fields.Add("hitSound", &CharacterAttackController::_hitSound);
}

void CharacterAttackController::Initialize() {
    // Filled before the draw below, which picks from this list.
    _currentAttacks = _attacks;
    RefreshAttack();

    CharacterBase& character = Character();
    CharacterAnimationHandler& animation = character.AnimatorController().AnimationHandler();
    character.CollisionController().OnCharacterCollide.Add(this, &CharacterAttackController::Hit);
    character.OnFireEvent.Add(this, &CharacterAttackController::Play);
    animation.OnAttackStarted.Add(this, &CharacterAttackController::OpenWindow);
    animation.OnAttackFinished.Add(this, &CharacterAttackController::Finish);
    // After the balancer, which subscribed first and has gone limp by the time this hears of the hit.
    character.GetHealthComponent().OnDamage.Add(this, &CharacterAttackController::HandleDamage);
}

void CharacterAttackController::Dispose() {
    // Without an attack it was never initialised, or has been disposed.
    if (!_currentAttack || _currentAttacks.empty()) return;
    // Finish draws from _currentAttacks again, so it has to run before the list is emptied. The
    // empty list is then what makes a second Dispose return early.
    Finish();
    _currentAttacks.clear();

    CharacterBase& character = Character();
    CharacterAnimationHandler& animation = character.AnimatorController().AnimationHandler();
    character.CollisionController().OnCharacterCollide.RemoveAll(this);
    character.OnFireEvent.RemoveAll(this);
    animation.OnAttackStarted.RemoveAll(this);
    animation.OnAttackFinished.RemoveAll(this);
    character.GetHealthComponent().OnDamage.RemoveAll(this);
}

// The draw replaces _currentAttack at once, and Finish reads from it which parts to switch off, so
// call this between attacks.
void CharacterAttackController::SwitchAttacks(bool isRifle) {
    _currentAttacks = isRifle ? _rifleWeaponAttacks : _attacks;
    RandomAttack();
}

void CharacterAttackController::RefreshAttack() {
    RandomAttack();
    _isFirstHit = false;
    _canAttack = true;
}

void CharacterAttackController::RandomAttack() {
    _currentAttack = ListUtills::GetRandomElement(_currentAttacks);
}

void CharacterAttackController::Play() {
    // A limp body throws nothing: the clip would stiffen the joints that the fall has let go.
    if (Character().CharacterRagdoll().IsRagdollActive()) return;
    // Stays false until Finish, which keeps AutoDamageController from firing again on every frame.
    // _isFirstHit is left as it is, so an attack restarted midway gets no second hit.
    _canAttack = false;
    CharacterAnimatorController& animator = Character().AnimatorController();
    animator.SetAnimation(*_currentAttack->Clip);
    animator.SetAnimationSpeed(_currentAttack->SpeedAnimation);
    // Enabled last, so that the animator starts with the new clip and speed already set.
    animator.SwitchAvailability(true);
}

void CharacterAttackController::OpenWindow() {
    Character().CharacterRagdoll().SwitchPartsAvailability(_currentAttack->AttackPartType, true);
    Character().GetFaceController().RefreshFace(FaceType::Attack);
}

void CharacterAttackController::Hit(const Collision& collision, CharacterPartEntity& otherPart) {
    const CharacterBase& character = Character();
    // Contacts between the fighter's own parts are passed over before the flag is set, or they
    // would use up the hit.
    if (_isFirstHit || &otherPart.Character() == &character) return;
    // Set before the damage is tried, so a blow that TryDamage turns down still counts as this
    // attack's hit.
    _isFirstHit = true;

    const bool isPlayer = character.GetCharacterTeam() == CharacterTeam::Player;
    // A copy, because the force, direction and point below belong to this hit alone and the
    // settings are used again by later attacks.
    DamageInfo info = isPlayer ? _currentAttack->PlayerDamageInfo : _currentAttack->EnemyDamageInfo;
    // A force of 200 at 10 percent gives a spread of 20, so the draw lies between 180 and 220. At
    // 0 percent both ends are 200.
    const float spread = info.Force * static_cast<float>(_currentAttack->PercentageRandomForce) / 100;
    info.Force = App().Random().Range(info.Force - spread, info.Force + spread);
    // The push follows the attacker's facing, whichever way the limb was moving at the contact.
    info.ForceDirection = character.CurrentForward();
    info.HitPoint = collision.Point;
    info.DamagedRigidbody = &otherPart.GetRigidbody();
    if (otherPart.Character().GetHealthComponent().TryDamage(info)) SoundManager::Instance().PlaySfx(_hitSound);
}

// With no attack running there is nothing to cut short. A blow that leaves the body standing lets
// the clip play on to its own finish event.
void CharacterAttackController::HandleDamage(const DamageInfo& /*info*/) {
    if (!_canAttack && Character().CharacterRagdoll().IsRagdollActive()) Finish();
}

void CharacterAttackController::Finish() {
    CharacterBase& character = Character();
    // Done before RefreshAttack, which replaces _currentAttack and with it the record of the parts
    // that OpenWindow switched on.
    character.CharacterRagdoll().SwitchPartsAvailability(_currentAttack->AttackPartType, false);
    // The animator goes off before the ragdoll is switched on again, so the clip no longer moves
    // the joints' targets by then.
    character.AnimatorController().SwitchAvailability(false);
    character.CharacterRagdoll().SwitchAvailability(true, true);
    RefreshAttack();

    FaceController& face = character.GetFaceController();
    // A face that shows a hit is kept, so the end of an attack does not wipe the reaction to a
    // blow.
    if (face.CurrentFaceType() != FaceType::Hit) face.RefreshFace(FaceType::Idle);
    // Raised last, when CanAttack is true again and the next attack is drawn.
    OnAttackFinished.Raise();
}

}  // namespace knockabout
