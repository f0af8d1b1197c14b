#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/skins/character_mesh_renderer_skin_controller.h"
#include "gameplay/characters/skins/character_objects_skin_controller.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "gameplay/levels/finish/successful_action_settings.h"
#include "gameplay/screens/successful_action_ui_controller.h"

namespace knockabout {

void RegisterGameplayTypes(TypeRegistry& types) {
    // By name.
    types.Add<AnchoredPositionSuccessfulActionUiController>();
    types.Add<CameraController>();
    types.Add<CharacterMeshRendererSkinController>();
    types.Add<CharacterObjectsSkinController>();
    types.Add<CharacterVisualPart>();
    types.Add<CharactersComboSkinController>();
    types.Add<PlayerCharacterVisual>();
    types.Add<PlayerCharacterVisualAnimatorController>();
    types.Add<RotationSuccessfulActionUiController>();
    types.Add<SuccessfulActionSettings>();
}

}  // namespace knockabout
