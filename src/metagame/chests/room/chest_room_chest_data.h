#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace knockabout {

class RewardSO;

/// What is left of one visit to the chest room.
class ChestRoomChestData {
public:
    using Pool = std::vector<Ref<RewardSO>>;

    ChestRoomChestData() = default;
    /// One pool for the start, and one for each attempt.
    ChestRoomChestData(int startSlotsCount, int addSlotsCount, int attempts, std::vector<Pool> chestRewards);

    /// Moves on to the next batch; false when there is none.
    bool AddSlots();
    /// Takes a random reward out of the current batch; none when that is empty.
    RewardSO* GetReward();

    int CanOpenSlotsCount = 0;
    int AttemptsLeft = 0;

private:
    int _addSlotsCount = 0;
    int _startAttempsCount = 0;
    std::vector<Pool> _chestRewards;
};

}  // namespace knockabout
