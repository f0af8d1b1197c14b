/*
 * Joins the general reward system and the skin interface in one authored asset. Ownership, wear
 * and progress are asked of `Handler()` at each call, so the asset holds no copy that could go
 * stale. `SkinRewardSOBase` supplies the two missing pieces, the handler and the look, and
 * concrete kinds derive from it.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/localization/localization_manager.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_inventory.h"
#include "metagame/skins/skin_reward_interface.h"

namespace knockabout {

/// A skin as authored. Whether it is owned, worn or half earned is kept by the inventory of its kind.
class SkinRewardSO : public CustomizableRewardSO<SkinInventory, SkinValue>, public ISkinReward {
public:
    static void Describe(Fields<SkinRewardSO>& fields);

    bool CanCollect() const override { return !Handler().HasResource(_skin); }
    float RewardWeight() const override { return _weight; }
    std::string RewardType() const override { return _skinType; }
    // The qualified name reaches the reward's own sprite; without it the method would call itself.
    Sprite* GetSprite() const override { return RewardSO::GetSprite(); }
    std::string Text() const override { return Localized(_skinName); }
    std::string Id() const override { return _skin.SkinId; }
    // Includes the unlock type last set, not just the authored one.
    SkinValue DataForAdd() const override { return _skin; }

    std::string GetSkinType() const override { return _skinType; }
    const std::string& GetSkinRarity() const { return _skinRarity; }
    std::string UnlockType() const override { return _skin.UnlockType; }
    void SetUnlockType(std::string unlockType) override { _skin.UnlockType = std::move(unlockType); }
    // Compares with the saved id, so while that is empty not even the default skin counts as used.
    bool IsUsed() const override { return Handler().UsedSkin() == _skin.SkinId; }
    bool IsDefault() const override { return _isDefault; }
    void SetIsDefault(bool isDefault) override { _isDefault = isDefault; }
    bool IsNew() const override { return _isNew; }
    void SetIsNew(bool isNew) override { _isNew = isNew; }
    Sprite* InactiveSprite() const override { return _inactiveSprite; }
    // Throws `std::out_of_range` for a skin that lists no ways; check `SkinGetInfos` first where
    // that can happen.
    SkinProgressInfo GetInfo() const override { return _skinGetInfos.at(0); }
    const std::vector<SkinProgressInfo>& SkinGetInfos() const override { return _skinGetInfos; }
    SkinState CurrentSkinState() const override;

    SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const override;
    const SkinInfo& GetSkinInfo() const override { return Payload(); }
    SkinProgressInfo GetSkinInfo(SkinGetType type) const override;
    bool IsProgressCompleted(SkinGetType type) const override;

    void Collect() override { CustomizableRewardSO::Collect(); }
    void Collect(const SkinValue& info, bool shouldCollectAfterComplete) override;
    // If this is the skin being filled, the handler also draws another.
    void ResetProgressSkin() override { Handler().RemoveSkinFromProgress(Id()); }
    // The plain form also sends incompatible kinds back to their defaults. Resets that come
    // through a connector pass false instead.
    void Use() override { Use(true); }
    void Use(bool shouldResetIncompatible) override;
    void SkinCollected() override;

    virtual const SkinInfo& Payload() const = 0;

private:
    // The unlock type in here is overwritten while the game runs, by `SetUnlockType`.
    SkinValue _skin;
    std::string _skinName;
    std::string _skinType = SkinTypes::Default;
    std::string _skinRarity = SkinRarity::Common;
    float _weight = 1;
    Ref<Sprite> _inactiveSprite;
    std::vector<SkinProgressInfo> _skinGetInfos;

    // Neither flag is a described field. Both start as false, and `CheckDefaultPurchased` marks
    // the defaults again.
    bool _isNew = false;
    bool _isDefault = false;
};

/// Pairs a kind of skin with its handler and the type of its look.
template <class HandlerType, class Info>
class SkinRewardSOBase : public SkinRewardSO {
public:
    static void Describe(Fields<SkinRewardSOBase>& fields) {
        // Brings in the fields common to all skins, so a kind adds just its look.
        fields.template Inherit<SkinRewardSO>();
        fields.Add("skinInfo", &SkinRewardSOBase::_skinInfo);
    }

    SkinInventory& Handler() const override { return HandlerType::Instance(); }
    // Narrows the return type, so `Info` must derive from `SkinInfo`. Code that knows the kind
    // gets the exact look without a cast.
    const Info& Payload() const override { return _skinInfo; }

private:
    Info _skinInfo;
};

}  // namespace knockabout
