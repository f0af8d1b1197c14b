#pragma once

#include "metagame/rewards/elements/reward_ui_element_base.h"

namespace knockabout {

/// Is given a chest, and pictures the best that it may hold.
class ChestBestRewardUIElement final : public RewardUIElementBase {
public:
    void Refresh() override;
};

}  // namespace knockabout
