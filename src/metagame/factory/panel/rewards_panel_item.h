#pragma once

#include "metagame/factory/panel/panel_item.h"

namespace knockabout {

class RewardsFactoryPanelItemSetupInfo;

/// A row that lays out a grid of parts to pick from.
class RewardsPanelItem final : public PanelItem {
public:
    void Setup(FactoryPanelItemSetupInfoBase& info) override;
    void ReplaceOnReserve() override;

private:
    void Spawn(int index);

    Ref<RewardsFactoryPanelItemSetupInfo> _rewardsInfo;
};

}  // namespace knockabout
