/*
 * Keeps the slots, attempts and reward pools of a visit, where using up an attempt also selects
 * the next pool.
 */
#include "metagame/chests/room/chest_room_chest_data.h"

#include "framework/core/utils/list_utills.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

ChestRoomChestData::ChestRoomChestData(int startSlotsCount, int addSlotsCount, int attempts,
                                       std::vector<Pool> chestRewards)
    : CanOpenSlotsCount(startSlotsCount),
      AttemptsLeft(attempts),
      _addSlotsCount(addSlotsCount),
      _startAttempsCount(attempts),
      _chestRewards(std::move(chestRewards)) {}

bool ChestRoomChestData::AddSlots() {
    if (AttemptsLeft <= 0) return false;
    CanOpenSlotsCount += _addSlotsCount;
    --AttemptsLeft;
    return true;
}

RewardSO* ChestRoomChestData::GetReward() {
    // With 2 attempts at the start, this is 0 while both are left and 1 after the first is used.
    // Rewards left in an earlier pool are not drawn any more.
    const int batch = _startAttempsCount - AttemptsLeft;
    if (batch >= std::ssize(_chestRewards) || _chestRewards[batch].empty()) return nullptr;
    Pool& pool = _chestRewards[batch];
    const auto drawn = pool.begin() + ListUtills::GetRandomIndex(pool);
    RewardSO* reward = *drawn;
    // Taken out so that the same entry cannot come twice.
    pool.erase(drawn);
    return reward;
}

}  // namespace knockabout
