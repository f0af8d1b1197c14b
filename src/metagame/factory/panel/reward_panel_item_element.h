#pragma once

#include <vector>

#include "framework/core/values/objects_switcher.h"
#include "metagame/factory/panel/panel_item_element.h"
#include "metagame/skins/factory_inventory.h"

namespace knockabout {

class Material;
class MeshRenderer;

/// A pair of hands or legs on its tray. An epic one asks for a video first.
class RewardPanelItemElement final : public PanelItemElement {
public:
    /// What the tray is made of, for one kind of slot.
    struct InfoType {
        static void Describe(Fields<InfoType>& fields);

        FactoryRewardItemType Type = FactoryRewardItemType::Default;
        Ref<Material> RootMaterial;
    };

    static void Describe(Fields<RewardPanelItemElement>& fields);

    const FactoryRewardItemInfo& RewardItemInfo() const { return _rewardItemInfo; }
    void SetRewardItemInfo(const FactoryRewardItemInfo& info) { _rewardItemInfo = info; }

    void Initialize() override;

private:
    void SelectButton() override;
    void VideoEnded(bool wasWatched);

    Ref<MeshRenderer> _rootRenderer;
    ObjectsSwitcher _adVisualSwitcher;
    std::vector<InfoType> _infoTypes;

    FactoryRewardItemInfo _rewardItemInfo;
};

}  // namespace knockabout
