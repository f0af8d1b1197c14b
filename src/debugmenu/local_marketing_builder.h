#pragma once

#include "debugmenu/marketing_builder.h"

namespace knockabout {
class RewardSO;
}

namespace knockabout::Marketing {

/// Adds this game's rows, for sets, hands and legs, and loads a level by way of the menu.
class LocalMarketingBuilder final : public MarketingBuilder {
public:
    void OnCreate() override;

private:
    void CreateDebugLevel(const CommonCreateLevelInfo& request) override;
    Routine GoToMenuWith(CommonCreateLevelInfo request);
    /// Grants and equips a part; in the menu the conveyor then passes its current row.
    static void CollectReward(RewardSO& reward);

    template <class Reward, class Handler>
    static void AddSkinRow(std::string label, void (*grant)(RewardSO&));
};

}  // namespace knockabout::Marketing
