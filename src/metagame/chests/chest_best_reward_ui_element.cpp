/*
 * Displays a chest's best reward; with another kind of reward, or no best one, `Refresh` changes
 * nothing.
 */
#include "metagame/chests/chest_best_reward_ui_element.h"

#include "metagame/chests/chest_reward.h"

namespace knockabout {

void ChestBestRewardUIElement::Refresh() {
    auto* chest = dynamic_cast<ChestReward*>(Reward());
    const RewardSO* best = chest ? chest->BestReward().Reward.Get() : nullptr;
    if (best) Display(*best);
}

}  // namespace knockabout
