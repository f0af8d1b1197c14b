#pragma once

#include "gameplay/characters/skins/skin_info.h"

namespace knockabout {

class RewardPanelItemElement;

/// The look of a pair of hands or legs. Weapons are among its objects, so what is picked is what fights.
struct FactoryItemSkinInfo final : RendererSkinInfo {
    static void Describe(Fields<FactoryItemSkinInfo>& fields);

    const ObjectSkinInfo* AttachedObjects() const override { return &ObjectSkins; }

    /// What stands for it on the conveyor.
    Ref<RewardPanelItemElement> PanelItemTemplate;
    ObjectSkinInfo ObjectSkins;
};

}  // namespace knockabout
