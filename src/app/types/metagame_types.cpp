/*
 * Puts the metagame's types, from the factory machine and the menu to currencies, rewards and
 * skins, into the type registry handed in. Control runs straight down one function, with a call of
 * Add for each type and no condition in between. The registry belongs to the caller and is the
 * only state touched. The debug menu leans on several of the same types, among them
 * MenuGameStateEntity, MainMoneyHandler and the handlers and rewards for sets, hands and legs.
 */
#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/factory/machine/factory.h"
#include "metagame/factory/machine/factory_attacher.h"
#include "metagame/factory/machine/factory_environment.h"
#include "metagame/factory/menu_buttons.h"
#include "metagame/factory/menu_game_state_entity.h"
#include "metagame/factory/menu_screen.h"
#include "metagame/factory/panel/clickable_buttons_controller.h"
#include "metagame/factory/panel/factory_panel.h"
#include "metagame/factory/panel/panel_item.h"
#include "metagame/factory/panel/play_panel_item.h"
#include "metagame/factory/panel/reward_panel_item_element.h"
#include "metagame/factory/panel/rewards_panel_item.h"
#include "metagame/factory/panel/rewards_setup_info.h"
#include "metagame/resources/currencies.h"
#include "metagame/rewards/currency_reward_so.h"
#include "metagame/rewards/group_reward_so.h"
#include "metagame/rewards/no_ads_reward.h"
#include "metagame/rewards/progress_reward_element.h"
#include "metagame/skins/player_skin_controller_implementation.h"
#include "metagame/skins/skin_rewards.h"
#include "metagame/skins/skins_manager.h"

namespace knockabout {

// A type is named only as a template argument, so renaming or deleting a class stops the build
// here, while a new class that is left out goes unreported by this function.
void RegisterMetagameTypes(TypeRegistry& types) {
    // By name.
    types.Add<CapsuleEnvironmentAnimatorHandler>();
    types.Add<ChangeGameStateButton>();
    types.Add<ClickableButtonsController>();
    // Skin kinds come as a pair, handler then reward, and the debug menu's AddSkinRow takes such a
    // pair as its two template arguments. A kind added with one half missing would still compile
    // here.
    types.Add<CloakSkinResourceHandler>();
    types.Add<CloakSkinReward>();
    types.Add<CurrencyDataSO>();
    types.Add<ExampleSkinResourceHandler>();
    types.Add<ExampleSkinReward>();
    types.Add<Factory>();
    types.Add<FactoryAttacher>();
    types.Add<FactoryAttacherAnimationHandler>();
    types.Add<FactoryEmptySkinElement>();
    types.Add<FactoryEnvironment>();
    types.Add<FactoryEnvironmentAnimatorHandler>();
    types.Add<FactoryPanel>();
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
    types.Add<MenuGameStateEntity>();
    types.Add<MenuPanelButton>();
    types.Add<MenuPanelPopupBase>();
    types.Add<MenuScreen>();
    types.Add<MenuStateButton>();
    types.Add<NoAdsReward>();
    types.Add<PanelItem>();
    types.Add<PanelItemElement>();
    types.Add<PlayPanelItem>();
    types.Add<PlayerSkinControllerImplementation>();
    types.Add<PremiumMoneyHandler>();
    types.Add<ProgressRewardElement>();
    types.Add<RewardPanelItemElement>();
    types.Add<RewardsPanelItem>();
    types.Add<SetsSkinResourceHandler>();
    types.Add<SetsSkinReward>();
    types.Add<SkinsManager>();
    types.Add<SkinsResourcesHandlerConnector>();
    types.Add<TestAddMoney>();
}

}  // namespace knockabout
