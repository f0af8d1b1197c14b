/*
 * Plays a fighter's attack and dance clips on one animator and passes the attack events on to
 * subscribers. A caller sets the clip and its speed first and enables the animator last; the
 * clip's events then come back through the handler. Disabling the animator hands the body back.
 */
#include "gameplay/characters/attacks/character_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"

namespace knockabout {

// Other names are ignored, so a clip may carry further events.
void CharacterAnimationHandler::OnAnimationEvent(std::string_view name) {
    if (name == "StartAttack") StartAttack();
    if (name == "FinishAttack") FinishAttack();
}

void CharacterAnimatorController::Describe(Fields<CharacterAnimatorController>& fields) {
    fields.Add("animator", &CharacterAnimatorController::_animator).Required();
    fields.Add("animationHandler", &CharacterAnimatorController::_animationHandler).Required();
    fields.Add("winDanceAnimation", &CharacterAnimatorController::_winDanceAnimation);
}

void CharacterAnimatorController::FillDefaults() {
    if (!_animator) _animator = GetComponent<Animator>();
    // Looked up on the animator's own object, so the animator has to be found first.
    if (!_animationHandler && _animator) _animationHandler = _animator->GetComponent<CharacterAnimationHandler>();
}

void CharacterAnimatorController::Initialize() {
    // Clips swapped in during an earlier run are dropped, and the animator stays off until an
    // attack or the dance needs it.
    _animator->ClearOverrides();
    SwitchAvailability(false);
}

void CharacterAnimatorController::SetClip(std::string_view name, const AnimationClip& clip) {
    _animator->OverrideClip(name, &clip);
}

void CharacterAnimatorController::SetAnimationSpeed(float speed) {
    _animator->SetFloat(SpeedAnimation, speed);
}

void CharacterAnimatorController::SwitchAvailability(bool isActive) {
    _animator->SetEnabled(isActive);
}

void CharacterAnimatorController::SetDanceAnimation() {
    if (!_winDanceAnimation) return;
    SetAnimation(*_winDanceAnimation);
    // The speed of the last attack is still set on the animator, and the dance would run at it.
    SetAnimationSpeed(1);
    SwitchAvailability(true);
}

}  // namespace knockabout
