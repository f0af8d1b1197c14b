#include "app/types/game_types.h"
#include "engine/fields/fields.h"
#include "gameplay/bots/bot_state_transition.h"
#include "gameplay/bots/enemy_implementation.h"
#include "gameplay/bots/enemy_settings.h"
#include "gameplay/camera/camera_target_controller.h"
#include "gameplay/characters/attacks/attack_settings.h"
#include "gameplay/characters/attacks/auto_damage_controller.h"
#include "gameplay/characters/attacks/character_animator_controller.h"
#include "gameplay/characters/attacks/character_attack_controller.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/character_collision_controller.h"
#include "gameplay/characters/character_implementation.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/characters/character_weapon_controller.h"
#include "gameplay/characters/face_controller.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/characters/info/character_country_settings.h"
#include "gameplay/characters/info/character_coutry_ui.h"
#include "gameplay/characters/info/character_info_controller.h"
#include "gameplay/characters/info/character_info_health.h"
#include "gameplay/characters/move_controller.h"
#include "gameplay/input/common_input_reader.h"
#include "gameplay/input/player_implementation.h"
#include "gameplay/input/player_input_controller.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"
#include "gameplay/ragdoll/facing_frame.h"
#include "gameplay/ragdoll/ragdoll_skeleton_converter.h"
#include "gameplay/ragdoll/rigidbody_clamper.h"
#include "gameplay/weapons/bullet_base.h"
#include "gameplay/weapons/guns.h"
#include "gameplay/weapons/knife_weapon.h"
#include "gameplay/weapons/weapon_base.h"

namespace knockabout {

void RegisterFighterTypes(TypeRegistry& types) {
    // By name.
    types.Add<AttackSettings>();
    types.Add<AutoDamageController>();
    types.Add<BotStateTransition>();
    types.Add<BuckShot>();
    types.Add<BulletBase>();
    types.Add<CameraTargetController>();
    types.Add<CharacterAnimationHandler>();
    types.Add<CharacterAnimatorController>();
    types.Add<CharacterAttackController>();
    types.Add<CharacterBase>();
    types.Add<CharacterCollisionController>();
    types.Add<CharacterCountrySettings>();
    types.Add<CharacterCoutryUi>();
    types.Add<CharacterImplementation>();
    types.Add<CharacterInfoController>();
    types.Add<CharacterInfoHealth>();
    types.Add<CharacterPartEntity>();
    types.Add<CharacterRagdollController>();
    types.Add<CharacterWeaponController>();
    types.Add<CommonInputReader>();
    types.Add<EnemyImplementation>();
    types.Add<EnemySettings>();
    types.Add<FaceController>();
    types.Add<FaceSettings>();
    types.Add<FacingFrame>();
    types.Add<HealthComponent>();
    types.Add<KnifeWeapon>();
    types.Add<MinigunWeapon>();
    types.Add<MoveController>();
    types.Add<PlayerImplementation>();
    types.Add<PlayerInputController>();
    types.Add<RagdollSkeletonConverter>();
    types.Add<RifleWeapon>();
    types.Add<RigidbodyClamper>();
    types.Add<ShotgunWeapon>();
    types.Add<WeaponBase>();
}

}  // namespace knockabout
