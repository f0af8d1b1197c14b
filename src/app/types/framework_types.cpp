#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "framework/animation/animation_event_handlers.h"
#include "framework/animation/state_behaviours.h"
#include "framework/audio/audio_source_pool.h"
#include "framework/audio/audio_source_unit.h"
#include "framework/audio/sound_manager.h"
#include "framework/components/build_objects_linker.h"
#include "framework/components/dynamic_scale_component.h"
#include "framework/components/followers.h"
#include "framework/components/lifetimes.h"
#include "framework/components/renderer_setup.h"
#include "framework/components/skinned_mesh_fixer.h"
#include "framework/components/transform_interpolator.h"
#include "framework/core/device/device_specific_settings.h"
#include "framework/core/device/network_manager.h"
#include "framework/core/pools/child_template_entity.h"
#include "framework/core/pools/pool_manager.h"
#include "framework/core/states/game_container.h"
#include "framework/core/states/game_state_manager.h"
#include "framework/core/time/custom_updater.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/time/session_manager.h"
#include "framework/core/time/time_scale_handler.h"
#include "framework/core/values/curves_storage.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/ui/switchable/game_state_switchable_controller.h"

namespace knockabout {

void RegisterFrameworkTypes(TypeRegistry& types) {
    // By name.
    types.Add<AnimationGroupEventHandler>();
    types.Add<AnimationKeysEventHandler>();
    types.Add<AnimationSoundsEventHandler>();
    types.Add<AttachedObject>();
    types.Add<AudioSourcePool>();
    types.Add<AudioSourceUnit>();
    types.Add<AutoDestroyObject>();
    types.Add<BodyTimeScaleHandler>();
    types.Add<BuildObjectsLinker>();
    types.Add<ChildTemplateEntity>();
    types.Add<CommonChildTemplateInfo>();
    types.Add<CurvesStorage>();
    types.Add<CustomUpdater>();
    types.Add<DefaultChildTemplateInfo>();
    types.Add<DelayManager>();
    types.Add<DeviceSpecificSettingsStorage>();
    types.Add<DynamicScaleComponent>();
    types.Add<GameContainer>();
    types.Add<GameStateManager>();
    types.Add<GameStateSwitchableController>();
    types.Add<GameStateSwitchableUiElement>();
    types.Add<LocalizationManager>();
    types.Add<LocalizedText>();
    types.Add<LookAtCameraObject>();
    types.Add<MaterialCloner>();
    types.Add<NetworkManager>();
    types.Add<PersistentSceneObject>();
    types.Add<PoolManager>();
    types.Add<RandomIdStateMachine>();
    types.Add<SessionManager>();
    types.Add<SkinnedMeshFixer>();
    types.Add<SortingOrder>();
    types.Add<SoundManager>();
    types.Add<StateAnimatorListener>();
    types.Add<StateMachineCustomBehaviour>();
    types.Add<TimeScaleHandler>();
    types.Add<TransformInterpolator>();
    types.Add<VectorDynamicsSettings>();
}

}  // namespace knockabout
