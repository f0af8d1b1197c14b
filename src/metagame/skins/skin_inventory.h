#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "metagame/resources/resource_handler.h"
#include "metagame/skins/skin_reward_interface.h"

namespace knockabout {

class RewardSO;
class SkinRewardSO;

/// Lets one kind of skin take off another without knowing its handler: both refer to the same connector.
class SkinsResourcesHandlerConnector final : public Component {
public:
    Event<bool> OnReset;

    void ResetToDefault(bool shouldResetIncompatible) const { OnReset.Raise(shouldResetIncompatible); }
};

class ISkinHandler : public IResourceStore<const SkinValue&> {
public:
    virtual void RemoveSkinFromProgress(const std::string& id) = 0;
    /// Hands out the default skins, and on the very first start equips the first of them.
    virtual void CheckDefaultPurchased() = 0;
    virtual void UseDefault() = 0;
    virtual bool HasResource(const SkinValue& data) const = 0;
    virtual void Use(const std::string& skinId, bool shouldResetIncompatible) = 0;
    /// What has been gathered along the way that `skin` names.
    virtual SkinProgressInfo GetSkinProgressInfo(const SkinValue& skin) const = 0;
    virtual void UnlockRandom() = 0;
    virtual void ResetToDefault(bool shouldResetIncompatible) = 0;
    /// The skin that wins are filling; none when there is nothing left to fill.
    virtual RewardSO* GetProgressSkin() = 0;
    virtual ISkinReward* SkinForId(const std::string& id) const = 0;
};

/// The saved state of one kind of skin: which are owned, which is worn, and how far the others have come.
class SkinInventory : public ISkinHandler {
public:
    using Rewards = std::vector<Ref<RewardSO>>;

    static void Describe(Fields<SkinInventory>& fields);

    /// Also raised when the same skin is equipped again.
    Event<ISkinReward&> OnChangeUsedSkin;

    /// The saved id; empty when nothing has been equipped.
    const std::string& UsedSkin() const { return _usedSkin; }
    ISkinReward& DefaultSkin() const;
    /// The default skin, unless one of the available skins is equipped.
    ISkinReward& UsedSkinReward() const;
    bool IsUseDefaultSkin() const { return _usedSkin == DefaultSkin().Id(); }
    const Rewards& AvailableSkins() const { return _availableSkins; }
    Rewards NotPurchasedSkins() const;
    const std::string& LastProgressRewardId() const { return _lastProgressRewardId; }
    void SetLastProgressRewardId(std::string id) { _lastProgressRewardId = std::move(id); }

    /// An amount of 0 makes the skin the player's; any other is added to its progress.
    void AddResource(const SkinValue& addData) override;
    void RemoveResource(const SkinValue& removeData) override;
    void RemoveSkinFromProgress(const std::string& id) override;
    void CheckDefaultPurchased() override;
    void UseDefault() override { ResetToDefault(true); }
    bool HasResource(const SkinValue& data) const override;
    void Use(const std::string& skinId, bool shouldResetIncompatible) override;
    SkinProgressInfo GetSkinProgressInfo(const SkinValue& skin) const override;
    void UnlockRandom() override;
    void ResetToDefault(bool shouldResetIncompatible) override { DefaultSkin().Use(shouldResetIncompatible); }
    RewardSO* GetProgressSkin() override;
    ISkinReward* SkinForId(const std::string& id) const override;

    /// Draws another skin to fill, a first-priority one if any is left.
    RewardSO* RefreshProgressSkin();
    void UnlockAll();
    /// Logs what is wrong with the lists, or that nothing is.
    void CheckSkinsList() const;

protected:
    /// What this kind's save keys begin with.
    virtual std::string Prefix() const = 0;
    virtual void SkinCollected(ISkinReward& skin) { skin.SkinCollected(); }

    void Load();
    /// Whether a skin may be worn without being owned. A save that wears one of another kind is mended.
    virtual bool LendsSkins() const { return false; }
    /// Starts listening to the main connector, for as long as `owner` lives.
    void Connect(const Object& owner);
    virtual void ValidateLists() const;

private:
    void AddSkin(const SkinValue& skin);
    void ReportUnlock(const SkinRewardSO& skin, const std::string& unlockType) const;

    Rewards _defaultSkins;
    Rewards _availableSkins;
    Rewards _firstPriorityProgressSkins;
    Rewards _availableProgressSkins;
    Ref<SkinsResourcesHandlerConnector> _mainConnector;
    std::vector<Ref<SkinsResourcesHandlerConnector>> _incompatibleConnectors;

    std::map<std::string, std::vector<SkinProgressInfo>> _progressSkins;
    std::vector<std::string> _purchasedSkins;
    std::string _usedSkin;
    std::string _lastProgressRewardId;
    bool _hasHandedOutDefaults = false;
};

/// The singleton of one kind's inventory.
template <class T, class Inventory = SkinInventory>
class SkinsResourcesHandler : public ResourceHandler<T, Inventory> {
public:
    void Validate() const override { this->ValidateLists(); }

    void Initialize() override {
        ResourceHandler<T, Inventory>::Initialize();
        this->Connect(*this);
    }

    /// The defaults are handed out here and not in `Initialize`, because a skin finds its handler through `Instance`.
    void DummyCall() override { this->CheckDefaultPurchased(); }
};

}  // namespace knockabout
