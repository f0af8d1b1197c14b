#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/rewards/elements/currency_reward_ui_element.h"
#include "metagame/rewards/fly_in/currency_animation_settings.h"
#include "metagame/rewards/fly_in/currency_custom_fly_animation_controller.h"
#include "metagame/rewards/fly_in/currency_particle.h"
#include "metagame/rewards/fly_in/currency_particle_animation_controller.h"
#include "metagame/rewards/fly_in/currency_ui_object.h"
#include "metagame/rewards/fly_in/particle_homing.h"
#include "metagame/rewards/overlay/keys_row.h"
#include "metagame/rewards/overlay/universal_screen.h"

namespace knockabout {

void RegisterRewardTypes(TypeRegistry& types) {
    // By name.
    types.Add<CurrencyCustomFlyAnimationController>();
    types.Add<CurrencyCustomFlyAnimationSettings>();
    types.Add<CurrencyParticle>();
    types.Add<CurrencyParticleAnimationController>();
    types.Add<CurrencyParticleAnimationSettings>();
    types.Add<CurrencyRewardUIElement>();
    types.Add<CurrencyUiObject>();
    types.Add<KeysRow>();
    types.Add<ParticleHoming>();
    types.Add<RewardUIElementBase>();
    types.Add<UniversalScreen>();
}

}  // namespace knockabout
