#pragma once

#include "metagame/factory/panel/panel_item.h"

namespace knockabout {

class RewardsFactoryPanelItemSetupInfo;

/// A row that lays out a grid of parts to pick from.
class RewardsPanelItem final : public PanelItem {
public:
    void Setup(FactoryPanelItemSetupInfoBase& info) override;
    void ReplaceOnReserve() override;
    /// Puts that slot's part into its cell of the grid.
    void Spawn(int index);

private:
    Ref<RewardsFactoryPanelItemSetupInfo> _rewardsInfo;
};

}  // namespace knockabout
