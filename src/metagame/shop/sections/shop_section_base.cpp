/*
 * Holds what sections share: SelectSection tells its listeners first, so they can switch the
 * previous section off before this one goes on.
 */
#include "metagame/shop/sections/shop_section_base.h"

#include "engine/fields/fields.h"
#include "metagame/skins/skin_reward_interface.h"

namespace knockabout {

void ShopSectionBase::Describe(Fields<ShopSectionBase>& fields) {
    fields.Add("sectionKey", &ShopSectionBase::_sectionKey);
}

void ShopSectionBase::SetUsedReward(ISkinReward* reward) {
    _usedReward = reward;
}

void ShopSectionBase::SelectSection() {
    OnSectionSelectedEvent.Raise(*this);
    SwitchSectionActivity(true);
}

}  // namespace knockabout
