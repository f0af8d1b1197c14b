/*
 * Puts the types behind reward popups, flying currency, skin progress and the win screen into the
 * registry it is given. It makes one Add call per type, straight through, and keeps nothing of its
 * own afterwards.
 */
#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/rewards/choose/choose_reward_panel.h"
#include "metagame/rewards/choose/claim_reward_button.h"
#include "metagame/rewards/choose/reward_popups.h"
#include "metagame/rewards/elements/currency_reward_ui_element.h"
#include "metagame/rewards/fly_in/currency_animation_settings.h"
#include "metagame/rewards/fly_in/currency_custom_fly_animation_controller.h"
#include "metagame/rewards/fly_in/currency_particle.h"
#include "metagame/rewards/fly_in/currency_particle_animation_controller.h"
#include "metagame/rewards/fly_in/currency_ui_object.h"
#include "metagame/rewards/fly_in/particle_homing.h"
#include "metagame/rewards/overlay/keys_row.h"
#include "metagame/rewards/overlay/universal_screen.h"
#include "metagame/rewards/progress_skin/animated_skin_progress_control_element.h"
#include "metagame/rewards/progress_skin/progress_skin_screen.h"
#include "metagame/rewards/progress_skin/progress_skin_settings.h"
#include "metagame/rewards/progress_skin/progress_skin_ui_controller.h"
#include "metagame/rewards/win/win_screen_reward_controller.h"

namespace knockabout {

// Add gets the class itself as its template argument, so the declaration has to be visible here. A
// new line therefore often needs a new include above.
void RegisterRewardTypes(TypeRegistry& types) {
    // By name.
    types.Add<AnimatedSkinProgressControlElement>();
    types.Add<CommonProgressSkinScreen>();
    types.Add<CommonUniversalScreen>();
    types.Add<ChooseRewardCurrencyPanel>();
    types.Add<ChooseRewardPanelBase>();
    types.Add<ChooseRewardSettings>();
    types.Add<ClaimRewardButton>();
    types.Add<CurrencyCustomFlyAnimationController>();
    types.Add<CurrencyCustomFlyAnimationSettings>();
    types.Add<CurrencyParticle>();
    types.Add<CurrencyParticleAnimationController>();
    types.Add<CurrencyParticleAnimationSettings>();
    types.Add<CurrencyRewardUIElement>();
    types.Add<CurrencyUiObject>();
    // No include above is named after GameSettings, so its declaration arrives through one of the
    // other headers. Remove an include that looks idle and this line may stop compiling.
    types.Add<GameSettings>();
    types.Add<KeysRow>();
    types.Add<ParticleHoming>();
    types.Add<ProgressSkinScreen>();
    types.Add<ProgressSkinSettings>();
    types.Add<ProgressSkinUiController>();
    types.Add<RewardPopupBase>();
    types.Add<RewardPopupChooseReward>();
    types.Add<RewardPopupTwoButtons>();
    types.Add<RewardUIElementBase>();
    types.Add<UniversalScreen>();
    types.Add<WinRewardSettings>();
    types.Add<WinScreenRewardController>();
}

}  // namespace knockabout
