#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/skins/character_mesh_renderer_skin_controller.h"
#include "gameplay/characters/skins/character_objects_skin_controller.h"
#include "gameplay/characters/skins/character_skin_controller.h"
#include "gameplay/characters/skins/character_skin_controller_base.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "gameplay/effects/animation_effect_event_handler.h"
#include "gameplay/effects/effect_spawner.h"
#include "gameplay/effects/effects_manager.h"
#include "gameplay/effects/particle_groups.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/levels_manager.h"
#include "gameplay/flow/local_game_container.h"
#include "gameplay/flow/local_game_state_manager.h"
#include "gameplay/input/common_input_ui_controllers.h"
#include "gameplay/input/common_input_ui_element.h"
#include "gameplay/input/switchable_by_input_ui_element.h"
#include "gameplay/levels/common_level.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/finish/fatality_character.h"
#include "gameplay/levels/finish/fatality_controller.h"
#include "gameplay/levels/finish/fatality_end_receiver.h"
#include "gameplay/levels/finish/fatality_game_state_entity.h"
#include "gameplay/levels/finish/level_finish_controller.h"
#include "gameplay/levels/finish/successful_action_settings.h"
#include "gameplay/levels/level.h"
#include "gameplay/levels/level_catalogue.h"
#include "gameplay/levels/props/breakable_object.h"
#include "gameplay/levels/props/death_trigger.h"
#include "gameplay/levels/props/sound_3d_sfx_source.h"
#include "gameplay/levels/props/trigger_base.h"
#include "gameplay/levels/props/weapon_pickups.h"
#include "gameplay/screens/fatality_start_screen.h"
#include "gameplay/screens/finish_lose_screen.h"
#include "gameplay/screens/finish_screen_base.h"
#include "gameplay/screens/finish_win_screen.h"
#include "gameplay/screens/game_screen.h"
#include "gameplay/screens/level_info_ui_controller.h"
#include "gameplay/screens/location/location_progress_ui_controller.h"
#include "gameplay/screens/location/location_progress_ui_element.h"
#include "gameplay/screens/location/location_side_elements.h"
#include "gameplay/screens/markers/transform_markers.h"
#include "gameplay/screens/progression/progression_settings.h"
#include "gameplay/screens/progression/progression_ui_controller.h"
#include "gameplay/screens/successful_action_ui_controller.h"
#include "gameplay/weapons/weapon_settings.h"

namespace knockabout {

void RegisterGameplayTypes(TypeRegistry& types) {
    // By name.
    types.Add<AnchoredPositionSuccessfulActionUiController>();
    types.Add<AnimationEffectEventHandler>();
    types.Add<BreakableObject>();
    types.Add<CameraController>();
    types.Add<CharacterMeshRendererSkinController>();
    types.Add<CharacterObjectsSkinController>();
    types.Add<CharacterSkinController>();
    types.Add<CharacterSkinControllerImplementationBase>();
    types.Add<CharacterVisualPart>();
    types.Add<CharactersComboSkinController>();
    types.Add<CommonInputUiControllerBase>();
    types.Add<CommonInputUiControllerFixed>();
    types.Add<CommonInputUiControllerFloating>();
    types.Add<CommonInputUiElement>();
    types.Add<CommonLevel>();
    types.Add<CommonLevelInfoUiController>();
    types.Add<CommonLevelTutorualUiComponent>();
    types.Add<CommonLevelsManager>();
    types.Add<CommonLocationImageUiElement>();
    types.Add<CommonLocationProgressUiController>();
    types.Add<CommonLocationProgressUiElement>();
    types.Add<CommonLocationProgressUiElementBase>();
    types.Add<CommonLocationUiSideElement>();
    types.Add<CommonLocationUiSideLevelNumber>();
    types.Add<CommonLocationsSettings>();
    types.Add<CommonProgressionSettings>();
    types.Add<CommonProgressionUiController>();
    types.Add<CompleteParticles>();
    types.Add<DeathTrigger>();
    types.Add<Effect>();
    types.Add<EffectSpawner>();
    types.Add<EffectsManager>();
    types.Add<EnemyFatalityCharacter>();
    types.Add<FatalityCharacter>();
    types.Add<FatalityController>();
    types.Add<FatalityEndMarker>();
    types.Add<FatalityEndReceiver>();
    types.Add<FatalityGameStateEntity>();
    types.Add<FatalityStartScreen>();
    types.Add<FinishLoseScreen>();
    types.Add<FinishScreenBase>();
    types.Add<FinishWinScreen>();
    types.Add<GameManager>();
    types.Add<GameScreen>();
    types.Add<Level>();
    types.Add<LevelFinishController>();
    types.Add<LevelInfoUiController>();
    types.Add<LevelsManager>();
    types.Add<LocalGameContainer>();
    types.Add<LocalGameStateManager>();
    types.Add<ParticleContainer>();
    types.Add<PlayerCharacterFatality>();
    types.Add<PlayerCharacterVisual>();
    types.Add<PlayerCharacterVisualAnimatorController>();
    types.Add<RotationSuccessfulActionUiController>();
    types.Add<ScriptableEffectSpawner>();
    types.Add<SelectionWeaponController>();
    types.Add<SelectionWeaponTrigger>();
    types.Add<Sound3dSfxSource>();
    types.Add<SuccessfulActionSettings>();
    types.Add<SwitchableByInputUiElement>();
    types.Add<TransformWorldObjectConnector>();
    types.Add<TransformWorldObjectConnectorUiController>();
    types.Add<TransformWorldObjectConnectorUiElement>();
    types.Add<TriggerBase>();
    types.Add<WeaponSettings>();
    types.Add<WorldObjectConnectorTransformTarget>();
}

}  // namespace knockabout
