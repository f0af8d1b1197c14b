/*
 * Fills a grid with one element per dealt reward and can later swap slots for their reserves.
 * Setup has to run first, since it stores the info that ReplaceOnReserve and Spawn work on. Spawn
 * takes the slot from Rewards, so a reserve must be written there before its slot is spawned
 * again.
 */
#include "metagame/factory/panel/rewards_panel_item.h"

#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "metagame/factory/panel/reward_panel_item_element.h"
#include "metagame/factory/panel/rewards_setup_info.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/factory_item_skin_info.h"

namespace knockabout {

void RewardsPanelItem::Setup(FactoryPanelItemSetupInfoBase& info) {
    PanelItem::Setup(info);
    _rewardsInfo = dynamic_cast<RewardsFactoryPanelItemSetupInfo*>(&info);
    // Another kind of info leaves _rewardsInfo null, and ReplaceOnReserve then does nothing.
    if (!_rewardsInfo) return;

    if (const ISkinReward* empty = _rewardsInfo->EmptyReward.As<ISkinReward>())
        info.PlayerCharacterVisual->ComboSkinController().SetSkin(empty->GetSkinInfo(), false);
    for (int index = 0; index < std::ssize(_rewardsInfo->Rewards); ++index) Spawn(index);
}

void RewardsPanelItem::ReplaceOnReserve() {
    if (!_rewardsInfo) return;
    for (const auto& [index, reserve] : _rewardsInfo->Reserves) {
        // Only the last slot has a reserve, so its successor lands in the same place of the list.
        PanelItemElement& offer = *Elements().at(index);
        UnRegisterElement(offer, true);
        Destroy(&offer.Owner());
        _rewardsInfo->Rewards[index] = reserve;
        Spawn(index);
    }
}

void RewardsPanelItem::Spawn(int index) {
    const FactoryRewardItemInfo& slot = _rewardsInfo->Rewards[index];
    RewardPanelItemElement& element = Instantiate(*slot.Reward->GetFactoryItemSkinInfo().PanelItemTemplate, &Owner());
    element.SetRewardItemInfo(slot);
    element.SetReward(slot.Reward);

    // Remainder and integer division turn the index into column and row. With 2 columns, index 3
    // is cell (1, 1), which at a SpawnSize of 1 lands at (-0.5, -1, 0). The 0.5 centres a grid
    // that is two columns wide.
    const Vector2 cell(index % _rewardsInfo->SpawnColumnsCount, index / _rewardsInfo->SpawnColumnsCount);
    element.Owner().SetLocalPosition(Vector3(0.5f - cell.x, -cell.y, 0) * _rewardsInfo->SpawnSize);
    RegisterElement(element);
}

}  // namespace knockabout
