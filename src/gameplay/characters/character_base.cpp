/*
 * Ties a fighter's controllers into one unit that starts and stops together. FillDefaults finds
 * the controllers that were not named, Initialize starts them and subscribes to the fighter's
 * death and to the screens, and Dispose undoes both. The controllers reach one another through the
 * getters here and subscribe to each other's events, so the order of the calls matters. A death
 * goes through HandleKilled, which stops the fighter before it tells the outside. Celebrate still
 * uses the ragdoll, the animator and the face after Dispose, so the references are kept.
 */
#include "gameplay/characters/character_base.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/physics/physics_world.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/utils/layer_utills.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/characters/attacks/auto_damage_controller.h"
#include "gameplay/characters/attacks/character_animator_controller.h"
#include "gameplay/characters/attacks/character_attack_controller.h"
#include "gameplay/characters/character_collision_controller.h"
#include "gameplay/characters/character_implementation.h"
#include "gameplay/characters/character_weapon_controller.h"
#include "gameplay/characters/face_controller.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/characters/info/character_coutry_ui.h"
#include "gameplay/characters/info/character_info_controller.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/effects/effect_spawner.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"

namespace knockabout {

void CharacterBase::Describe(Fields<CharacterBase>& fields) {
    fields.Add("characterTeam", &CharacterBase::_characterTeam);
    fields.Add("moveTargetInfo", &CharacterBase::_moveTargetInfo);
    fields.Add("aliveSwitcher", &CharacterBase::_aliveSwitcher);
    fields.Add("hitEffect", &CharacterBase::_hitEffect).Required();
    fields.Add("bloodEffect", &CharacterBase::_bloodEffect).Required();
    // Optional, unlike the two above, so its getter returns a pointer that may be null where
    // theirs return references.
    fields.Add("drippingBloodEffect", &CharacterBase::_drippingBloodEffect);
    fields.Add("infoRoot", &CharacterBase::_infoRoot).Required();
    // The controllers are found in the fighter's own tree unless they are named.
    fields.Add("characterImplementation", &CharacterBase::_characterImplementation).Required();
    fields.Add("characterRagdoll", &CharacterBase::_characterRagdoll).Required();
    fields.Add("autoDamageController", &CharacterBase::_autoDamageController).Required();
    fields.Add("animatorController", &CharacterBase::_animatorController).Required();
    fields.Add("attackController", &CharacterBase::_attackController).Required();
    fields.Add("collisionController", &CharacterBase::_collisionController).Required();
    fields.Add("healthComponent", &CharacterBase::_healthComponent).Required();
    fields.Add("moveController", &CharacterBase::_moveController).Required();
    fields.Add("infoController", &CharacterBase::_infoController).Required();
    fields.Add("characterWeaponController", &CharacterBase::_characterWeaponController).Required();
    fields.Add("faceController", &CharacterBase::_faceController).Required();
    fields.Add("coutryUi", &CharacterBase::_coutryUi).Required();
    fields.Add("skinsController", &CharacterBase::_skinsController).Required();
}

void CharacterBase::FillDefaults() {
    // The type of the Ref decides which component is looked for, and a controller that was named
    // is left alone. Inactive objects are searched too, so one on a child that is switched off is
    // still found.
    const auto fill = [this]<class T>(Ref<T>& controller) {
        if (!controller) controller = Owner().GetComponentInChildren<T>(Search::IncludeInactive);
    };
    fill(_characterImplementation);
    fill(_characterRagdoll);
    fill(_autoDamageController);
    fill(_animatorController);
    fill(_attackController);
    fill(_collisionController);
    fill(_healthComponent);
    fill(_moveController);
    fill(_infoController);
    fill(_characterWeaponController);
    fill(_faceController);
    fill(_coutryUi);
    fill(_skinsController);
}

void CharacterBase::Initialize() {
    // Keep the ragdoll ahead of the attack controller, which relies on hearing of damage after the
    // balancer has dealt with it.
    _characterRagdoll->Initialize();
    _autoDamageController->Initialize();
    _animatorController->Initialize();
    _attackController->Initialize();
    _collisionController->Initialize();
    _healthComponent->Initialize();
    _characterImplementation->Initialize();
    _moveController->Initialize();
    _infoController->Initialize();
    _faceController->Initialize();
    _skinsController->Initialize();

    _healthComponent->OnKilled.Add(this, &CharacterBase::HandleKilled);
    ScreensManager& screens = ScreensManager::Instance();
    // The event reports later changes only, so the present state is applied by hand.
    ChangeInfoActivity(screens.IsUiActive());
    screens.OnUiActivityChanged.Add(this, &CharacterBase::ChangeInfoActivity);
    PlaceOnGround();

    // By the next frame the level has dressed the fighter, and the skins it replaced are gone.
    _delayedInit =
        DelayManager::Instance().ExecuteInOneFrame(this, [this] { _characterWeaponController->Initialize(); });
}

void CharacterBase::Dispose() {
    // A fighter disposed within its first frame must not have its weapon controller initialised
    // afterwards.
    DelayManager::Instance().StopExecuter(_delayedInit);
    // The animator controller is left out because its Dispose does nothing. The attack controller
    // finishes a running attack here and switches the animator off.
    _characterRagdoll->Dispose();
    _autoDamageController->Dispose();
    _attackController->Dispose();
    _collisionController->Dispose();
    _healthComponent->Dispose();
    _characterImplementation->Dispose();
    _moveController->Dispose();
    _infoController->Dispose();
    _characterWeaponController->Dispose();
    _faceController->Dispose();
    _skinsController->Dispose();

    _healthComponent->OnKilled.Remove(this, &CharacterBase::HandleKilled);
    // The screens manager is shared and goes on raising this event, and it would keep switching
    // the info of a fighter that has stopped.
    ScreensManager::Instance().OnUiActivityChanged.Remove(this, &CharacterBase::ChangeInfoActivity);
}

void CharacterBase::StartMatch() {
    _characterImplementation->StartMatch();
    _characterRagdoll->StartMatch();
}

void CharacterBase::Celebrate() {
    if (!_healthComponent->IsAlive()) return;
    // Nobody steers the winner any more, and it would dance lying down.
    _characterRagdoll->GetUpByItself();
    // Its health bar would stand behind the result's banner while it is still getting up.
    ChangeInfoActivity(false);
    // The dance waits in a routine of its own until the body is up, while the face below changes
    // at once.
    StartRoutine(DanceOnceUp());
    _faceController->RefreshFace(FaceType::Win);
}

// Limp and fallen are separate states, and both have to be over. A winner already on its feet
// passes the first check, and there is no time limit for one that stays down.
Routine CharacterBase::DanceOnceUp() {
    while (_characterRagdoll->IsRagdollActive() || _characterRagdoll->IsFall()) co_await NextFrame{};
    _animatorController->SetDanceAnimation();
}

void CharacterBase::ChangeInfoActivity(bool isActive) {
    _infoRoot->SetActive(isActive);
}

SceneObject& CharacterBase::CenterPoint() const {
    return _characterRagdoll->Root();
}

Vector3 CharacterBase::CurrentForward() const {
    return _characterRagdoll->ForwardDirection();
}

// Casts a ray from the chest straight down and moves the fighter's root to where it lands. With
// the chest at a height of 1.2 over a floor at 0, the root goes to height 0 right below the chest.
// If nothing on the two layers lies within 100 m, the fighter stays where it is.
void CharacterBase::PlaceOnGround() {
    constexpr float MaxDrop = 100;
    const LayerMask ground = App().Layers().MaskOf(LayersNames::Default) | App().Layers().MaskOf(LayersNames::Ground);
    const auto hit = App().Physics().Raycast({CenterPoint().Position(), -Axis::Up}, MaxDrop, ground);
    if (hit) Owner().SetPosition(hit->Point);
}

void CharacterBase::HandleKilled() {
    _aliveSwitcher.SwitchActivity(false, false);
    // This runs while the health component raises OnKilled, and Dispose removes this very handler
    // from that event, so the event has to allow a removal during a raise.
    Dispose();
    // Passes the fighter itself, so one listener can serve several fighters and tell them apart.
    OnKilled.Raise(*this);
}

}  // namespace knockabout
