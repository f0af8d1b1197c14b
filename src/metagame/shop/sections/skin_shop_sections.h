/*
 * Binds each kind of skin to a section that sells it. The skin type given to SkinSubsectionInfo
 * drives a single test, Takes, which checks the authored skins in Validate and also answers Sells
 * for a gift from a link. SkinShopSection stores the groups and hands them to the base section,
 * which builds the tiles. A new kind needs one info type and one section type.
 */
#pragma once

#include <vector>

#include "engine/fields/fields.h"
#include "metagame/shop/sections/horizontal_shop_section.h"
#include "metagame/skins/skin_rewards.h"

namespace knockabout {

/// A group that holds one kind of skin and refuses the others.
template <class Skin>
struct SkinSubsectionInfo : ShopSubsectionBaseInfo {
    // Types derived from Skin pass as well, which is how a group of SkinRewardSO accepts each
    // kind.
    static bool Takes(const RewardSO& reward) { return dynamic_cast<const Skin*>(&reward) != nullptr; }

    void Validate() const {
        for (const auto& skin : SubsectionSkins) {
            // The kind is tested before the ways to get it, so a skin that fails both is refused
            // for its kind.
            if (!Takes(*skin)) RefuseField("subsectionSkins", skin->Name() + " is a skin of another kind");
            if (skin->SkinGetInfos().empty()) RefuseField("subsectionSkins", skin->Name() + " lists no way to get it");
        }
    }
};

struct SetsSkinSubsectionInfo final : SkinSubsectionInfo<SetsSkinReward> {};
struct GlovesSkinSubsectionInfo final : SkinSubsectionInfo<GlovesSkinReward> {};
struct HairsSkinSubsectionInfo final : SkinSubsectionInfo<HairsSkinReward> {};
struct CloakSkinSubsectionInfo final : SkinSubsectionInfo<CloakSkinReward> {};
struct FatalitySkinSubsectionInfo final : SkinSubsectionInfo<FatalitySkinReward> {};
struct ExampleSkinSubsectionInfo final : SkinSubsectionInfo<ExampleSkinReward> {};

/// Gives a kind of section its groups, which decide what it sells.
template <class Info, class Section = HorizontalShopSection>
class SkinShopSection : public Section {
public:
    static void Describe(Fields<SkinShopSection>& fields) {
        fields.template Inherit<Section>();
        fields.Add("shopSubsections", &SkinShopSection::_shopSubsections).Required();
    }

private:
    bool Sells(const RewardSO& reward) const override { return Info::Takes(reward); }

    std::vector<ShopSubsectionBaseInfo> ShopSubsections() const override {
        // Copies just the base part of each group, which loses nothing because the info types add
        // no fields of their own. Each call builds a new list, so changes to it do not reach the
        // section.
        return {_shopSubsections.begin(), _shopSubsections.end()};
    }

    std::vector<Info> _shopSubsections;
};

class SetsSkinShopSection final : public SkinShopSection<SetsSkinSubsectionInfo> {};
class GlovesSkinShopSection final : public SkinShopSection<GlovesSkinSubsectionInfo> {};
class HairsSkinShopSection final : public SkinShopSection<HairsSkinSubsectionInfo> {};
class CloakSkinShopSection final : public SkinShopSection<CloakSkinSubsectionInfo> {};
class FatalitySkinShopSection final : public SkinShopSection<FatalitySkinSubsectionInfo> {};
class ExampleSkinShopSection final : public SkinShopSection<ExampleSkinSubsectionInfo> {};

/// Sells any kind of skin, and has no random unlock.
class VerticalShopSection : public SkinShopSection<SkinSubsectionInfo<SkinRewardSO>, ShopSection> {};

}  // namespace knockabout
