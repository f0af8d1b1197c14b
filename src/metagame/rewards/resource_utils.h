#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// Rankings of the rewards that can still be collected, for lists of pointers or `Ref`s. Equal weights keep their
/// order.
namespace knockabout::ResourceUtils {

template <class Reward, class Order>
std::vector<Reward> Ranked(std::vector<Reward> rewards, int count, Order order) {
    std::erase_if(rewards, [](const Reward& reward) { return !reward->CanCollect(); });
    std::ranges::stable_sort(rewards, order, [](const Reward& reward) { return reward->RewardWeight(); });
    rewards.resize(std::clamp(count, 0, static_cast<int>(rewards.size())));
    return rewards;
}

template <class Reward>
std::vector<Reward> BestReward(const std::vector<Reward>& rewards, int count) {
    return Ranked(rewards, count, std::greater());
}

template <class Reward>
std::vector<Reward> WorstReward(const std::vector<Reward>& rewards, int count) {
    return Ranked(rewards, count, std::less());
}

}  // namespace knockabout::ResourceUtils
