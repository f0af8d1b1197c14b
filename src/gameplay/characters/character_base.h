#pragma once

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "framework/core/values/objects_switcher.h"
#include "gameplay/characters/character_team.h"
#include "gameplay/characters/move_controller.h"

namespace knockabout {

class AutoDamageController;
class CharacterAnimatorController;
class CharacterAttackController;
class CharacterCollisionController;
class CharacterCoutryUi;
class CharacterImplementation;
class CharacterInfoController;
class CharacterRagdollController;
class CharactersComboSkinController;
class CharacterWeaponController;
class EffectSpawner;
class FaceController;
class HealthComponent;

/// The root of a fighter: it knows every controller, and starts and stops them in order.
class CharacterBase final : public Component, public IFullInititable {
public:
    static void Describe(Fields<CharacterBase>& fields);
    void FillDefaults() override;

    /// The fighter has disposed itself by then.
    Event<CharacterBase&> OnKilled;
    Event<> OnFireEvent;

    void Initialize() override;
    /// Safe to call twice. The body stays in the scene.
    void Dispose() override;
    void StartMatch();
    /// Starts the current attack, even over one that is running.
    void Attack() { OnFireEvent.Raise(); }
    /// The win dance and face, for after the fight's `Dispose`. A dead fighter stays down.
    void Celebrate();
    void ChangeInfoActivity(bool isActive);

    CharacterTeam GetCharacterTeam() const { return _characterTeam; }
    /// The chest.
    SceneObject& CenterPoint() const;
    /// World +Z or -Z, toward the opponent.
    Vector3 CurrentForward() const;
    const MoveTargetInfo& GetMoveTargetInfo() const { return _moveTargetInfo; }

    CharacterImplementation& GetCharacterImplementation() const { return *_characterImplementation; }
    CharacterRagdollController& CharacterRagdoll() const { return *_characterRagdoll; }
    CharacterAnimatorController& AnimatorController() const { return *_animatorController; }
    CharacterAttackController& AttackController() const { return *_attackController; }
    CharacterCollisionController& CollisionController() const { return *_collisionController; }
    CharacterWeaponController& GetCharacterWeaponController() const { return *_characterWeaponController; }
    MoveController& GetMoveController() const { return *_moveController; }
    HealthComponent& GetHealthComponent() const { return *_healthComponent; }
    FaceController& GetFaceController() const { return *_faceController; }
    CharacterCoutryUi& CoutryUi() const { return *_coutryUi; }
    CharactersComboSkinController& SkinsController() const { return *_skinsController; }

    EffectSpawner& HitEffect() const { return *_hitEffect; }
    EffectSpawner& BloodEffect() const { return *_bloodEffect; }
    EffectSpawner* DrippingBloodEffect() const { return _drippingBloodEffect; }

private:
    void PlaceOnGround();
    void HandleKilled();
    /// Knocked limp by the last exchange, the winner would wave stiff arms on a body that lies there.
    Routine DanceOnceUp();

    CharacterTeam _characterTeam = CharacterTeam::None;
    MoveTargetInfo _moveTargetInfo;
    ObjectsSwitcher _aliveSwitcher;
    Ref<EffectSpawner> _hitEffect;
    Ref<EffectSpawner> _bloodEffect;
    Ref<EffectSpawner> _drippingBloodEffect;
    Ref<SceneObject> _infoRoot;
    Ref<CharacterImplementation> _characterImplementation;
    Ref<CharacterRagdollController> _characterRagdoll;
    Ref<AutoDamageController> _autoDamageController;
    Ref<CharacterAnimatorController> _animatorController;
    Ref<CharacterAttackController> _attackController;
    Ref<CharacterCollisionController> _collisionController;
    Ref<HealthComponent> _healthComponent;
    Ref<MoveController> _moveController;
    Ref<CharacterInfoController> _infoController;
    Ref<CharacterWeaponController> _characterWeaponController;
    Ref<FaceController> _faceController;
    Ref<CharacterCoutryUi> _coutryUi;
    Ref<CharactersComboSkinController> _skinsController;
    RoutineHandle _delayedInit;
};

}  // namespace knockabout
