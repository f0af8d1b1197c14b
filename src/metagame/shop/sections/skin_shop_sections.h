#pragma once

#include "metagame/shop/sections/horizontal_shop_section.h"
#include "metagame/skins/skin_rewards.h"

namespace knockabout {

/// A section that sells one kind of skin and refuses the others.
template <class Skin>
class SkinShopSection : public HorizontalShopSection {
    bool Sells(const RewardSO& reward) const override { return dynamic_cast<const Skin*>(&reward) != nullptr; }
};

class SetsSkinShopSection final : public SkinShopSection<SetsSkinReward> {};
class GlovesSkinShopSection final : public SkinShopSection<GlovesSkinReward> {};
class HairsSkinShopSection final : public SkinShopSection<HairsSkinReward> {};
class CloakSkinShopSection final : public SkinShopSection<CloakSkinReward> {};
class FatalitySkinShopSection final : public SkinShopSection<FatalitySkinReward> {};
class ExampleSkinShopSection final : public SkinShopSection<ExampleSkinReward> {};

}  // namespace knockabout
