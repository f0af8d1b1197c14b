/*
 * Adds to the base shop a header that follows the selected section, and for the robot shop a start
 * section that depends on what is worn. Both work by overriding hooks that ShopScreenBase calls
 * while showing and selecting.
 */
#include "metagame/shop/shop_screens.h"

#include "engine/fields/fields.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/skins/skin_handlers.h"

namespace knockabout {

void HorizontalShopScreen::Describe(Fields<HorizontalShopScreen>& fields) {
    fields.Inherit<ShopScreenBase>();
    fields.Add("currentSectionHeader", &HorizontalShopScreen::_currentSectionHeader).Required();
}

void HorizontalShopScreen::ShopSectionOnOnSectionSelectedEvent(ShopSectionBase& section) {
    // The base call raises OnSectionChanged, so its listeners run before the header has its new
    // text.
    ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(section);
    _currentSectionHeader->SetText(Localized(section.FirstSubsectionName()));
}

void SkinsShopScreen::Describe(Fields<SkinsShopScreen>& fields) {
    fields.Inherit<HorizontalShopScreen>();
    fields.Add("premiumSetsIndex", &SkinsShopScreen::_premiumSetsIndex);
}

// Asked at each Show, so a set put on since the last visit counts. The default index of 2 is the
// third section.
int SkinsShopScreen::StartSectionIndex() const {
    const bool wearsPremium =
        SetsSkinResourceHandler::Instance().UsedSkinReward().GetSkinType() == SkinTypes::PremiumSets;
    return wearsPremium ? _premiumSetsIndex : HorizontalShopScreen::StartSectionIndex();
}

}  // namespace knockabout
