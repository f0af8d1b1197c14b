#pragma once

#include <map>
#include <vector>

#include "metagame/skins/skin_inventory.h"

namespace knockabout {

enum class FactoryRewardItemType {
    Default = 0,
    Ad = 1,      ///< An epic part, had for a video.
    Locked = 2,  ///< An empty slot.
    New = 3,
};

/// One slot of a row on the conveyor.
struct FactoryRewardItemInfo {
    FactoryRewardItemType Type = FactoryRewardItemType::Default;
    Ref<IFactoryReward> Reward;
};

struct FactoryPanelRewardItemsInfo {
    std::vector<FactoryRewardItemInfo> Rewards;
    /// By slot: what comes back when the epic offer that took its place is withdrawn.
    std::map<int, FactoryRewardItemInfo> Reserves;
};

class IFactoryHandler {};

/// The inventory of hands or of legs, which also deals the conveyor's rows.
class FactoryInventory : public SkinInventory, public IFactoryHandler {
public:
    static void Describe(Fields<FactoryInventory>& fields);

    /// `count` different ordinary parts, and empty slots when those run out. An epic offer takes the last slot.
    FactoryPanelRewardItemsInfo GetFactoryRewards(int count, bool hasEpic) const;

protected:
    /// A part picked on the conveyor is worn for one fight without becoming the player's.
    bool LendsSkins() const override { return true; }
    void ValidateLists() const override;

private:
    Ref<IFactoryReward> _emptyFactoryReward;
};

template <class T>
using FactoryResourceHandlerBase = SkinsResourcesHandler<T, FactoryInventory>;

}  // namespace knockabout
