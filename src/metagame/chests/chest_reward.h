#pragma once

#include <string>
#include <vector>

#include "framework/core/values/min_max.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

class GroupRewardSO;
class RewardChestModel;
class RewardUIElementBase;

struct ChestBestReward {
    float Chance = 0;
    Ref<RewardSO> Reward;
    Ref<GroupRewardSO> Group;
};

/// A reward that holds a few others. Its best one grows likelier with every opening that misses it. The contents are
/// drawn when first asked for and kept until they are collected; only the count of misses is saved.
class ChestReward final : public RewardSO {
public:
    static constexpr float MaxChance = 100;

    struct RewardsChanceInfo {
        static void Describe(Fields<RewardsChanceInfo>& fields);

        float GetChance(int openCount) const { return Chance + ChanceDelta * static_cast<float>(openCount); }

        float Chance = 0;
        float ChanceDelta = 0;
        Ref<GroupRewardSO> Rewards;
    };

    static void Describe(Fields<ChestReward>& fields);
    void Validate() const override;

    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0; }
    std::string RewardType() const override { return RewardTypes::Chest; }
    Sprite* GetSprite() const override { return _chestSprite; }
    std::string Text() const override;
    std::string Id() const override { return _chestId; }
    void Collect() override;

    const std::vector<Ref<RewardSO>>& Rewards();
    /// Its `Reward` is none when the best group has nothing left to give.
    const ChestBestReward& BestReward();
    bool HoldsBestReward();
    RewardUIElementBase* BestUiElement() const { return _bestUiElement; }
    bool DisableBestReward() const { return _disableBestReward; }
    RewardChestModel& ChestModel() const { return *_chestModel; }

    int OpenTriesCount() const;
    void SetOpenTriesCount(int count);

    /// Counts an opening and forgets the contents.
    void Collected(bool isCollectBest);
    /// Counts a chest that was passed over as a miss, unless that would take the best chance past `MaxChance`.
    void IncreaseChance();
    void FillRewards();

private:
    float TotalChance(int tries) const;
    GroupRewardSO& GroupAt(float roll, int tries) const;

    std::string _chestId;
    Ref<RewardUIElementBase> _bestUiElement;
    std::vector<RewardsChanceInfo> _rewardsChanceInfos;
    Ref<Sprite> _chestSprite;
    Ref<RewardChestModel> _chestModel;
    MinMaxInt _rewardsCount = MinMaxInt::One();
    bool _disableBestReward = false;

    std::vector<Ref<RewardSO>> _rewards;
    ChestBestReward _bestReward;
};

}  // namespace knockabout
