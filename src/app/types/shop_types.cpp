/*
 * Puts the shop's types, from screens and sections to buttons, spending settings and deep links,
 * into the type registry it receives, in one unconditional run of Add calls.
 */
#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/shop/buttons/shop_button_info_panel.h"
#include "metagame/shop/buttons/shop_buttons.h"
#include "metagame/shop/buttons/skin_notification_ui_element.h"
#include "metagame/shop/links/deep_links.h"
#include "metagame/shop/sections/select_shop_section_button.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/shop/sections/skin_shop_sections.h"
#include "metagame/shop/sections/unlock_random_element_button.h"
#include "metagame/shop/shop_game_state_entity.h"
#include "metagame/shop/shop_screen_base.h"
#include "metagame/shop/shop_screens.h"
#include "metagame/shop/spend/button_get_ad_money.h"
#include "metagame/shop/spend/spend_button.h"
#include "metagame/shop/spend/spend_settings.h"

namespace knockabout {

// No call takes the result of another, so the order carries no data between them and a new type
// can go in at its alphabetical place.
void RegisterShopTypes(TypeRegistry& types) {
    // By name.
    types.Add<AdSpendButton>();
    types.Add<ButtonGetAdMoney>();
    // The button and the section of a skin kind stand next to each other. Cloak, example,
    // fatality, gloves, hairs and sets each have both; hands and legs, which RegisterMetagameTypes
    // lists with a handler and a reward, have neither in this list.
    types.Add<CloakSkinShopButton>();
    types.Add<CloakSkinShopSection>();
    types.Add<DeepLinkHandler>();
    types.Add<ExampleSkinShopButton>();
    types.Add<ExampleSkinShopSection>();
    types.Add<FatalityShopScreen>();
    types.Add<FatalitySkinShopButton>();
    types.Add<FatalitySkinShopSection>();
    types.Add<GlovesSkinShopButton>();
    types.Add<GlovesSkinShopSection>();
    types.Add<HairsShopGameStateEntity>();
    types.Add<HairsShopScreen>();
    types.Add<HairsSkinShopButton>();
    types.Add<HairsSkinShopSection>();
    types.Add<HorizontalShopScreen>();
    types.Add<MainCurrencySpendButton>();
    types.Add<ResourceDeepLinkImplementation>();
    types.Add<SelectShopSectionButton>();
    types.Add<SetsSkinShopButton>();
    types.Add<SetsSkinShopSection>();
    types.Add<ShopButtonInfoPanelBase>();
    types.Add<ShopScreenBase>();
    types.Add<ShopSectionBase>();
    types.Add<ShopSubsectionBase>();
    types.Add<SkinNotificationUiElement>();
    types.Add<SkinsShopGameStateEntity>();
    types.Add<SkinsShopScreen>();
    types.Add<SpendButton>();
    types.Add<SpendForAdSettings>();
    types.Add<SpendMainCurrencySettings>();
    types.Add<UnlockRandomElementButton>();
    types.Add<VerticalShopButton>();
    types.Add<VerticalShopScreen>();
    types.Add<VerticalShopSection>();
}

}  // namespace knockabout
