#pragma once

#include "framework/core/singletons/scene_singleton.h"
#include "metagame/chests/room/chest_room_chest_data.h"

namespace knockabout {

class ChestRoomSettings;

/// The chest room's rules. All the rewards of a visit are drawn on entering, and nothing of it is saved.
class ChestRoomManager : public SceneSingleton<ChestRoomManager> {
public:
    static void Describe(Fields<ChestRoomManager>& fields);

    /// Paying the reward is up to the listener.
    Event<RewardSO&> OnOpenSlotEvent;
    /// No openings are left, but a video would bring more.
    Event<> OnBaseSlotsIsOver;
    /// No openings and no videos are left.
    Event<> OnAdditionalSlotsIsOver;
    Event<> OnAddSlotsEvent;

    const ChestRoomSettings& GetChestRoomSettings() const { return *_chestRoomSettings; }
    /// The best that this visit holds, if anything.
    RewardSO* BestReward() const { return _bestReward; }
    const ChestRoomChestData& CurrentChestData() const { return _currentChestData; }
    /// Whether the player has the keys.
    bool CanShowScreen() const;

    void OpenChestRoom();
    void TryOpenSlot();
    /// Asks for a video first.
    void TryAddSlots();
    void AddSlots();
    /// Draws a reward of the current batch without counting an opening; none when it is empty.
    RewardSO* AddRewardToPlayer() { return _currentChestData.GetReward(); }
    void FinishChestRoom();
    virtual void SpendChestRoomCurrency();

private:
    std::vector<ChestRoomChestData::Pool> DrawBatches();

    Ref<ChestRoomSettings> _chestRoomSettings;

    Ref<RewardSO> _bestReward;
    ChestRoomChestData _currentChestData;
};

}  // namespace knockabout
