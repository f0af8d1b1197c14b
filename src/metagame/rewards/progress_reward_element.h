#pragma once

#include "framework/ui/widgets/progress_controller.h"

namespace knockabout {

class RewardSO;

/// A mark on a stepped bar that pays a reward when the bar reaches it.
class ProgressRewardElement final : public ProgressRewardElementBase {
public:
    static void Describe(Fields<ProgressRewardElement>& fields);

private:
    void GetReward() override;

    Ref<RewardSO> _reward;
};

}  // namespace knockabout
