#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/resources/currencies.h"
#include "metagame/rewards/currency_reward_so.h"
#include "metagame/rewards/group_reward_so.h"
#include "metagame/skins/player_skin_controller_implementation.h"
#include "metagame/skins/skin_rewards.h"
#include "metagame/skins/skins_manager.h"

namespace knockabout {

void RegisterMetagameTypes(TypeRegistry& types) {
    // By name.
    types.Add<CloakSkinResourceHandler>();
    types.Add<CloakSkinReward>();
    types.Add<CurrencyDataSO>();
    types.Add<ExampleSkinResourceHandler>();
    types.Add<ExampleSkinReward>();
    types.Add<FatalitySkinResourceHandler>();
    types.Add<FatalitySkinReward>();
    types.Add<GlovesSkinResourceHandler>();
    types.Add<GlovesSkinReward>();
    types.Add<GroupRewardSO>();
    types.Add<HairsSkinResourceHandler>();
    types.Add<HairsSkinReward>();
    types.Add<HandsResourceHandler>();
    types.Add<HandsReward>();
    types.Add<KeysCurrencyHandler>();
    types.Add<LegsResourceHandler>();
    types.Add<LegsReward>();
    types.Add<MainCurrencyRewardSO>();
    types.Add<MainMoneyHandler>();
    types.Add<PlayerSkinControllerImplementation>();
    types.Add<PremiumMoneyHandler>();
    types.Add<SetsSkinResourceHandler>();
    types.Add<SetsSkinReward>();
    types.Add<SkinsManager>();
    types.Add<SkinsResourcesHandlerConnector>();
    types.Add<TestAddMoney>();
}

}  // namespace knockabout
