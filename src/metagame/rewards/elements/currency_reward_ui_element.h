#pragma once

#include "metagame/rewards/elements/reward_ui_element_base.h"

namespace knockabout {

/// A reward whose coins fly to their counter on the overlay.
class CurrencyRewardUIElement final : public RewardUIElementBase {
public:
    /// Whatever the flag, the first coin to arrive pays the reward and the last raises `OnCollected`. With nowhere to
    /// fly to, both happen inside the call.
    void Collect(bool shouldCollectReward) override;
};

}  // namespace knockabout
