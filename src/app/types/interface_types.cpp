#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "framework/ui/buttons/button_listeners.h"
#include "framework/ui/buttons/feedback_buttons.h"
#include "framework/ui/elements/animated_screen_control_element.h"
#include "framework/ui/elements/animated_settings_component.h"
#include "framework/ui/elements/condition_ui_element.h"
#include "framework/ui/elements/delayed_show_ui_element.h"
#include "framework/ui/elements/screen_control_element_base.h"
#include "framework/ui/elements/tween_scale_screen_control_element.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/screens/transition_popup.h"
#include "framework/ui/switchable/switchable_ui_elements.h"
#include "framework/ui/switchable/switchable_ui_image.h"
#include "framework/ui/texts_settings.h"
#include "framework/ui/toasts/toast_infos.h"
#include "framework/ui/toasts/toast_manager.h"
#include "framework/ui/toasts/toast_popup.h"
#include "framework/ui/toasts/toast_ui_element.h"
#include "framework/ui/widgets/custom_content_size_fitter.h"
#include "framework/ui/widgets/fps_counter.h"
#include "framework/ui/widgets/image_scaler.h"
#include "framework/ui/widgets/ping_pong_ui_element.h"
#include "framework/ui/widgets/player_name_saver.h"
#include "framework/ui/widgets/progress_controller.h"
#include "framework/ui/widgets/safe_area.h"
#include "framework/ui/widgets/ui_level_number.h"

namespace knockabout {

void RegisterInterfaceTypes(TypeRegistry& types) {
    // By name.
    types.Add<AnimatedScreenControlElement>();
    types.Add<AnimatedSettingsComponent>();
    types.Add<ButtonAnimatorEventsHandler>();
    types.Add<ButtonClickListener>();
    types.Add<ButtonListener>();
    types.Add<ButtonPointerListener>();
    types.Add<CommonTransitionPopup>();
    types.Add<ConditionUiElement>();
    types.Add<CustomContentSizeFitter>();
    types.Add<DelayedShowUiElement>();
    types.Add<FPSCounter>();
    types.Add<ImageScaler>();
    types.Add<PingPongUiElement>();
    types.Add<PlayerNameSaver>();
    types.Add<ProgressRewardElementBase>();
    types.Add<SafeAreaController>();
    types.Add<ScreenControlElementBase>();
    types.Add<ScreensManager>();
    types.Add<SoundButton>();
    types.Add<SwitchableUiAnimator>();
    types.Add<SwitchableUiButton>();
    types.Add<SwitchableUiButtonElement>();
    types.Add<SwitchableUiGroupElement>();
    types.Add<SwitchableUiImage>();
    types.Add<SwitchableUiImageElement>();
    types.Add<SwitchableUiTextElement>();
    types.Add<TapticButton>();
    types.Add<TextsSettings>();
    types.Add<TextualToastImplementation>();
    types.Add<TextualToastInfo>();
    types.Add<ToastManager>();
    types.Add<ToastPopup>();
    types.Add<ToastUiElement>();
    types.Add<ToastsContainer>();
    types.Add<TransitionPopup>();
    types.Add<TweenScaleScreenControlElement>();
    types.Add<UiBlocker>();
    types.Add<UiLevelNumber>();
}

}  // namespace knockabout
