/*
 * Resolves a group to one concrete reward. A plain group draws at random; a remembering one looks
 * at the reward in memory, then at the id saved under the group's own key, then takes the first
 * collectable entry in list order and saves its id.
 */
#include "metagame/rewards/group_reward_so.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/storage/save_store.h"
#include "framework/core/utils/list_utills.h"

namespace knockabout {

void GroupRewardSO::Describe(Fields<GroupRewardSO>& fields) {
    fields.Inherit<RewardSO>();
    fields.Add("shouldRememberReward", &GroupRewardSO::_shouldRememberReward);
    fields.Add("rewards", &GroupRewardSO::_rewards);
    fields.Add("groupId", &GroupRewardSO::_groupId);
    fields.Add("canCollect", &GroupRewardSO::_canCollect);
    fields.Add("rewardWeight", &GroupRewardSO::_rewardWeight);
    fields.Add("rewardType", &GroupRewardSO::_rewardType);
    fields.Add("text", &GroupRewardSO::_text);
}

RewardSO* GroupRewardSO::Reward() {
    // Each call draws anew, so a caller that shows the reward before giving it must keep the
    // pointer.
    if (!_shouldRememberReward) return ListUtills::GetRandomElement(_rewards);

    const auto isCollectable = [](const RewardSO* reward) { return reward && reward->CanCollect(); };
    if (!isCollectable(_rememberedReward)) _rememberedReward = RememberedReward();
    // The saved id may name a reward that has since been used up: with A, B, C listed and A spent,
    // B takes its place.
    if (!isCollectable(_rememberedReward)) {
        const auto next = std::ranges::find_if(_rewards, isCollectable);
        _rememberedReward = next != _rewards.end() ? next->Get() : nullptr;
        // With nothing left to collect an empty id is saved, which RememberedReward reads as no
        // choice.
        SetRememberedId(_rememberedReward ? _rememberedReward->Id() : "");
    }
    return _rememberedReward;
}

RewardSO* GroupRewardSO::RememberedReward() const {
    const std::string id = RememberedId();
    if (id.empty()) return nullptr;
    for (RewardSO* reward : _rewards) {
        if (reward && reward->Id() == id) return reward;
    }
    return nullptr;
}

std::string GroupRewardSO::RememberedId() const {
    return App().Saves().Load(RememberedPrefix + _groupId, "");
}

void GroupRewardSO::SetRememberedId(const std::string& id) {
    App().Saves().Save(RememberedPrefix + _groupId, id);
}

}  // namespace knockabout
