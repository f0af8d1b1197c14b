#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace knockabout {

class RewardSO;
class Sprite;

struct ChestRoomRewardsReturnData {
    std::vector<Ref<RewardSO>> Rewards;
    Ref<RewardSO> BestReward;
};

/// What the chest room costs and holds. Its openings come in batches: one at the start, and one for each video.
class ChestRoomSettings final : public Asset {
public:
    static void Describe(Fields<ChestRoomSettings>& fields);
    void Validate() const override;

    /// One batch. The best reward, if there is to be one, comes first.
    ChestRoomRewardsReturnData GetRewards(bool shouldGetBest, int count) const;
    /// None when the player has all the first-priority rewards and there are no others.
    RewardSO* GetBestReward() const;
    RewardSO* GetBaseReward() const;

    std::vector<Ref<RewardSO>> BaseRewards;
    std::vector<Ref<RewardSO>> FirstPriorityBestRewards;
    std::vector<Ref<RewardSO>> InfinityCollectionBestRewards;
    bool ShouldSpendAllCurrency = true;
    int CurrencyForOpenRoom = 3;
    int StartOpenSlotsCount = 3;
    int OpenSlotsCountPerAttempt = 3;
    int UnlockAttempts = 2;
    int BestRewardAttemptIndexMin = 2;
    Ref<Sprite> ClosedElementSprite;
    bool ShouldControlBanner = false;
    bool ShouldUseNewSkin = true;
};

}  // namespace knockabout
