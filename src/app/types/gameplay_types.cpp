#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "gameplay/characters/info/character_coutry_ui.h"
#include "gameplay/characters/info/character_country_settings.h"
#include "gameplay/screens/progression/progression_ui_controller.h"
#include "gameplay/screens/progression/progression_settings.h"
#include "gameplay/input/switchable_by_input_ui_element.h"
#include "gameplay/input/common_input_ui_controllers.h"
#include "gameplay/input/common_input_ui_element.h"
#include "gameplay/input/common_input_reader.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/skins/character_mesh_renderer_skin_controller.h"
#include "gameplay/characters/skins/character_objects_skin_controller.h"
#include "gameplay/characters/skins/character_skin_controller.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "gameplay/effects/animation_effect_event_handler.h"
#include "gameplay/effects/effect_spawner.h"
#include "gameplay/effects/particle_groups.h"
#include "gameplay/levels/finish/successful_action_settings.h"
#include "gameplay/levels/props/breakable_object.h"
#include "gameplay/levels/props/sound_3d_sfx_source.h"
#include "gameplay/levels/props/weapon_pickups.h"
#include "gameplay/screens/successful_action_ui_controller.h"
#include "gameplay/weapons/weapon_settings.h"

namespace knockabout {

void RegisterGameplayTypes(TypeRegistry& types) {
    // By name.
    types.Add<AnchoredPositionSuccessfulActionUiController>();
    types.Add<AnimationEffectEventHandler>();
    types.Add<BreakableObject>();
    types.Add<CameraController>();
    types.Add<CharacterCountrySettings>();
    types.Add<CharacterCoutryUi>();
    types.Add<CharacterMeshRendererSkinController>();
    types.Add<CharacterObjectsSkinController>();
    types.Add<CharacterSkinController>();
    types.Add<CharacterVisualPart>();
    types.Add<CharactersComboSkinController>();
    types.Add<CommonInputReader>();
    types.Add<CommonInputUiControllerFixed>();
    types.Add<CommonInputUiControllerFloating>();
    types.Add<CommonInputUiElement>();
    types.Add<CommonProgressionSettings>();
    types.Add<CommonProgressionUiController>();
    types.Add<CompleteParticles>();
    types.Add<Effect>();
    types.Add<EffectSpawner>();
    types.Add<ParticleContainer>();
    types.Add<PlayerCharacterVisual>();
    types.Add<PlayerCharacterVisualAnimatorController>();
    types.Add<RotationSuccessfulActionUiController>();
    types.Add<ScriptableEffectSpawner>();
    types.Add<SelectionWeaponController>();
    types.Add<SelectionWeaponTrigger>();
    types.Add<Sound3dSfxSource>();
    types.Add<SuccessfulActionSettings>();
    types.Add<SwitchableByInputUiElement>();
    types.Add<WeaponSettings>();
}

}  // namespace knockabout
