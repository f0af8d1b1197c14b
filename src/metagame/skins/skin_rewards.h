/*
 * Defines the concrete kinds of skin by pairing a handler with the type of a look; the behaviour
 * comes from `SkinRewardSOBase`. Hands and legs add a second interface, through which the conveyor
 * sees them, and pass its calls on to the same skin code.
 */
#pragma once

#include "gameplay/characters/skins/skin_info.h"
#include "metagame/skins/factory_item_skin_info.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_reward_so.h"

namespace knockabout {

/// A whole robot.
class SetsSkinReward final : public SkinRewardSOBase<SetsSkinResourceHandler, SetsRendererSkinInfo> {};
// Gloves, hairs and cloaks share one look type. The handler alone keeps them apart, with its own
// lists and save prefix.
class GlovesSkinReward final : public SkinRewardSOBase<GlovesSkinResourceHandler, ObjectSkinInfo> {};
class HairsSkinReward final : public SkinRewardSOBase<HairsSkinResourceHandler, ObjectSkinInfo> {};
class CloakSkinReward final : public SkinRewardSOBase<CloakSkinResourceHandler, ObjectSkinInfo> {};
/// A finishing move.
class FatalitySkinReward final : public SkinRewardSOBase<FatalitySkinResourceHandler, FatalitySkinInfo> {};

/// The smallest possible kind, to copy when adding one.
class ExampleSkinReward final : public SkinRewardSOBase<ExampleSkinResourceHandler, RendererSkinInfo> {
public:
    // Ignores the authored `skinType`, which `RewardType` still returns.
    std::string GetSkinType() const override { return SkinTypes::Default; }
};

/// A skin that the conveyor hands out.
template <class HandlerType>
class FactoryItemRewardBase : public SkinRewardSOBase<HandlerType, FactoryItemSkinInfo>, public IFactoryReward {
public:
    using SkinRewardSO::Collect;
    using SkinRewardSO::Use;

    // Both bases declare `Id`, `Collect` and `Use`; one override here answers for both.
    std::string Id() const override { return SkinRewardSO::Id(); }
    bool IsEpic() const override { return this->GetSkinRarity() == SkinRarity::Epic; }
    const FactoryItemSkinInfo& GetFactoryItemSkinInfo() const override { return this->Payload(); }
    ISkinReward& SkinReward() override { return *this; }
    void Collect() override { SkinRewardSO::Collect(); }
    // Ends in `Use(true)`, so equipping from the conveyor also resets incompatible kinds. The
    // qualified name keeps the method from calling itself.
    void Use() override { SkinRewardSO::Use(); }
};

class HandsReward final : public FactoryItemRewardBase<HandsResourceHandler> {};
class LegsReward final : public FactoryItemRewardBase<LegsResourceHandler> {};

}  // namespace knockabout
