#pragma once

#include <string>
#include <vector>

#include "metagame/rewards/reward_so.h"

namespace knockabout {

/// Stands for one reward of a list. Collecting the group gives nothing: collect its `Reward`.
class GroupRewardSO final : public RewardSO {
public:
    static constexpr char RememberedPrefix[] = "remembered_group_reward_";

    static void Describe(Fields<GroupRewardSO>& fields);

    bool CanCollect() const override { return _canCollect; }
    float RewardWeight() const override { return _rewardWeight; }
    std::string RewardType() const override { return _rewardType; }
    std::string Text() const override { return _text; }
    void Collect() override {}

    /// The member to give now, if any: a random one, or for a remembering group the same one, also after a restart,
    /// until it can no longer be collected.
    RewardSO* Reward();
    RewardSO* RememberedReward() const;
    std::string RememberedId() const;
    void SetRememberedId(const std::string& id);

private:
    bool _shouldRememberReward = false;
    std::vector<Ref<RewardSO>> _rewards;
    std::string _groupId;
    bool _canCollect = true;
    float _rewardWeight = 0;
    std::string _rewardType;
    std::string _text;

    Ref<RewardSO> _rememberedReward;
};

}  // namespace knockabout
