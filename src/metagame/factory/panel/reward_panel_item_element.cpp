/*
 * Gives a tray the material for its reward type and puts a video in front of picking an ad part.
 * Initialize reads the reward info, so SetRewardItemInfo has to come before it. A tap on a part of
 * another type goes straight to the base class selection, while an ad part reaches that same
 * selection through VideoEnded once the video was watched.
 */
#include "metagame/factory/panel/reward_panel_item_element.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/render/mesh_renderer.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {

void RewardPanelItemElement::InfoType::Describe(Fields<InfoType>& fields) {
    fields.Add("type", &InfoType::Type);
    fields.Add("rootMaterial", &InfoType::RootMaterial).Required();
}

void RewardPanelItemElement::Describe(Fields<RewardPanelItemElement>& fields) {
    fields.Inherit<PanelItemElement>();
    fields.Add("rootRenderer", &RewardPanelItemElement::_rootRenderer).Required();
    fields.Add("adVisualSwitcher", &RewardPanelItemElement::_adVisualSwitcher);
    fields.Add("infoTypes", &RewardPanelItemElement::_infoTypes);
}

void RewardPanelItemElement::Initialize() {
    PanelItemElement::Initialize();
    _adVisualSwitcher.SwitchActivity(_rewardItemInfo.Type == FactoryRewardItemType::Ad, false);
    // The first entry for the type wins. A type without an entry keeps the material that the
    // renderer already has.
    const auto look = std::ranges::find(_infoTypes, _rewardItemInfo.Type, &InfoType::Type);
    if (look != _infoTypes.end()) _rootRenderer->SetMaterial(look->RootMaterial);
}

void RewardPanelItemElement::SelectButton() {
    if (_rewardItemInfo.Type != FactoryRewardItemType::Ad) return PanelItemElement::SelectButton();

    // The element may be gone by the time the video ends, so the callback tests its reference
    // before using it.
    AdvertisementManager::Instance().ShowVideo(
        [self = Ref(this)](bool wasWatched) {
            if (self) self->VideoEnded(wasWatched);
        },
        "factory_get_" + Reward()->Id());
}

void RewardPanelItemElement::VideoEnded(bool wasWatched) {
    if (wasWatched) return PanelItemElement::SelectButton();

    // The finger came up while nobody was tracking it, so the part would look taken until the next tap.
    ButtonUp();
    FinishSelect();
}

}  // namespace knockabout
