/*
 * Deals random rows of parts for the conveyor and refuses content that could not be shown there.
 * Validation covers both sources of a row, the available skins and the empty-slot reward, so that
 * a dealt slot has a template to stand for it.
 */
#include "metagame/skins/factory_inventory.h"

#include <utility>

#include <fmt/format.h>

#include "engine/fields/fields.h"
#include "framework/core/utils/list_utills.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/factory_item_skin_info.h"

namespace knockabout {
namespace {

void RefuseUnshowable(const std::string& field, const IFactoryReward* part) {
    // A null part passes: it is either a skin that is no factory reward, which is never dealt, or
    // an empty reward left to Required.
    if (part && !part->GetFactoryItemSkinInfo().PanelItemTemplate)
        RefuseField(field, fmt::format("\"{}\" has no panelItemTemplate to stand on the conveyor", part->Id()));
}

}  // namespace

void FactoryInventory::Describe(Fields<FactoryInventory>& fields) {
    fields.Inherit<SkinInventory>();
    fields.Add("emptyFactoryReward", &FactoryInventory::_emptyFactoryReward).Required();
}

void FactoryInventory::ValidateLists() const {
    SkinInventory::ValidateLists();
    RefuseUnshowable("emptyFactoryReward", _emptyFactoryReward);
    for (const Ref<RewardSO>& skin : AvailableSkins()) RefuseUnshowable("availableSkins", skin.As<IFactoryReward>());
}

FactoryPanelRewardItemsInfo FactoryInventory::GetFactoryRewards(int count, bool hasEpic) const {
    // Must come first, as the epic step below uses the last slot and would have none in an empty
    // row.
    if (count <= 0) return {};

    std::vector<IFactoryReward*> ordinary;
    std::vector<IFactoryReward*> epic;
    for (const Ref<RewardSO>& skin : AvailableSkins()) {
        if (auto* part = skin.As<IFactoryReward>()) (part->IsEpic() ? epic : ordinary).push_back(part);
    }

    FactoryPanelRewardItemsInfo row;
    while (std::ssize(row.Rewards) < count && !ordinary.empty()) {
        // Drawn without replacement: a part is erased once dealt, so it cannot fill two slots
        // unless it is listed twice.
        const auto part = ordinary.begin() + ListUtills::GetRandomIndex(ordinary);
        row.Rewards.push_back({FactoryRewardItemType::Default, *part});
        ordinary.erase(part);
    }
    row.Rewards.resize(count, {FactoryRewardItemType::Locked, _emptyFactoryReward});

    if (hasEpic && !epic.empty()) {
        // Swaps the epic into the last slot and keeps what stood there under its index. With a
        // count of 3 and ordinary parts A and B, the row A, B, empty becomes A, B, epic, and
        // Reserves[2] holds the empty slot. Without epics, the row stays as dealt and Reserves is
        // empty.
        row.Reserves[count - 1] =
            std::exchange(row.Rewards.back(), {FactoryRewardItemType::Ad, ListUtills::GetRandomElement(epic)});
    }
    return row;
}

}  // namespace knockabout
