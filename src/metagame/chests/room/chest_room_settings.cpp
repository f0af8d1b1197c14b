/*
 * Holds the chest room's tuning and draws the rewards of one batch at random from its lists.
 * GetRewards puts the best reward in front when it is asked for one, and fills the other places
 * with base rewards. Drawing changes nothing in the asset, so the caller has to keep the result.
 */
#include "metagame/chests/room/chest_room_settings.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "framework/core/utils/list_utills.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void ChestRoomSettings::Describe(Fields<ChestRoomSettings>& fields) {
    using Self = ChestRoomSettings;
    fields.Add("baseRewards", &Self::BaseRewards).Required();
    // The second list serves once the player has everything on the first.
    fields.Add("firstPriorityBestRewards", &Self::FirstPriorityBestRewards);
    fields.Add("infinityCollectionBestRewards", &Self::InfinityCollectionBestRewards);
    fields.Add("shouldSpendAllCurrency", &Self::ShouldSpendAllCurrency);
    fields.Add("currencyForOpenRoom", &Self::CurrencyForOpenRoom).AtLeast(0);  // Keys.
    fields.Add("startOpenSlotsCount", &Self::StartOpenSlotsCount).AtLeast(1);
    fields.Add("openSlotsCountPerAttempt", &Self::OpenSlotsCountPerAttempt).AtLeast(1);
    fields.Add("unlockAttempts", &Self::UnlockAttempts).AtLeast(0);                        // Videos.
    fields.Add("bestRewardAttemptIndexMin", &Self::BestRewardAttemptIndexMin).AtLeast(0);  // A batch, from 0.
    fields.Add("closedElementSprite", &Self::ClosedElementSprite);
    fields.Add("shouldControlBanner", &Self::ShouldControlBanner);
    fields.Add("shouldUseNewSkin", &Self::ShouldUseNewSkin);
}

void ChestRoomSettings::Validate() const {
    // Batches count from 0 to UnlockAttempts. With 2 videos there are batches 0, 1 and 2, so a
    // minimum of 2 is still reached, while 3 never is and the lists may then be empty.
    const bool isBestDue = BestRewardAttemptIndexMin <= UnlockAttempts;
    if (isBestDue && FirstPriorityBestRewards.empty() && InfinityCollectionBestRewards.empty())
        RefuseField("infinityCollectionBestRewards", "a best reward is due, but both lists of them are empty");
}

ChestRoomRewardsReturnData ChestRoomSettings::GetRewards(bool shouldGetBest, int count) const {
    ChestRoomRewardsReturnData batch;
    if (shouldGetBest && count > 0) batch.BestReward = GetBestReward();
    // The best reward uses up one of the places: a count of 3 gives it and two base rewards, or
    // three base rewards if none was found. Base rewards are drawn independently and may repeat.
    if (batch.BestReward) batch.Rewards.push_back(batch.BestReward);
    while (std::ssize(batch.Rewards) < count) batch.Rewards.emplace_back(GetBaseReward());
    return batch;
}

RewardSO* ChestRoomSettings::GetBestReward() const {
    // A copy, so that the filter leaves the asset's own list whole and CanCollect is asked afresh
    // at each draw.
    auto wanted = FirstPriorityBestRewards;
    std::erase_if(wanted, [](const Ref<RewardSO>& reward) { return !reward->CanCollect(); });
    return ListUtills::GetRandomElement(wanted.empty() ? InfinityCollectionBestRewards : wanted);
}

RewardSO* ChestRoomSettings::GetBaseReward() const {
    return ListUtills::GetRandomElement(BaseRewards);
}

}  // namespace knockabout
