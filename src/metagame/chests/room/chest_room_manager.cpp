/*
 * Runs a visit to the chest room: takes the keys, prepares the rewards and answers requests to
 * open a chest or to get more slots. Everything is drawn in `OpenChestRoom`, so later openings
 * only take from batches already fixed. `TryOpenSlot` reports each reward by event, and another
 * event tells that the slots have run out, with or without attempts left. `FinishChestRoom` has to
 * close the visit, since it brings back the banner hidden at the start.
 */
#include "metagame/chests/room/chest_room_manager.h"

#include "framework/core/utils/random_utils.h"
#include "metagame/chests/room/chest_room_settings.h"
#include "metagame/resources/currencies.h"
#include "metagame/rewards/reward_so.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/banner_controller.h"

namespace knockabout {

void ChestRoomManager::Describe(Fields<ChestRoomManager>& fields) {
    fields.Add("chestRoomSettings", &ChestRoomManager::_chestRoomSettings).Required();
}

bool ChestRoomManager::CanShowScreen() const {
    return KeysCurrencyHandler::Instance().IsEnoughCurrency(_chestRoomSettings->CurrencyForOpenRoom);
}

void ChestRoomManager::OpenChestRoom() {
    const ChestRoomSettings& settings = *_chestRoomSettings;
    if (settings.ShouldControlBanner) BannerController::Instance().HideBanner();
    auto batches = DrawBatches();
    SpendChestRoomCurrency();
    _currentChestData = {settings.StartOpenSlotsCount, settings.OpenSlotsCountPerAttempt, settings.UnlockAttempts,
                         std::move(batches)};
}

std::vector<ChestRoomChestData::Pool> ChestRoomManager::DrawBatches() {
    const ChestRoomSettings& settings = *_chestRoomSettings;
    std::vector<ChestRoomChestData::Pool> batches;
    // Forgets the last visit's best reward, which would otherwise keep this visit from getting
    // one.
    _bestReward = nullptr;
    for (int i = 0; i <= settings.UnlockAttempts; ++i) {
        // Each batch that may hold the best reward tosses a coin for it, and the last takes it if none has.
        const bool shouldGetBest = i >= settings.BestRewardAttemptIndexMin && !_bestReward &&
                                   (i == settings.UnlockAttempts || RandomUtils::RandomBool());
        ChestRoomRewardsReturnData batch = settings.GetRewards(
            shouldGetBest, i == 0 ? settings.StartOpenSlotsCount : settings.OpenSlotsCountPerAttempt);
        // May still be none if the settings had no best reward to give; a later batch then tries
        // again.
        if (shouldGetBest) _bestReward = batch.BestReward;
        batches.push_back(std::move(batch.Rewards));
    }
    return batches;
}

void ChestRoomManager::TryOpenSlot() {
    if (_currentChestData.CanOpenSlotsCount <= 0) return;
    RewardSO* reward = _currentChestData.GetReward();
    // Leaves before the slot is counted, so an empty batch costs nothing.
    if (!reward) return;
    --_currentChestData.CanOpenSlotsCount;
    OnOpenSlotEvent.Raise(*reward);
    // Read again after the event, as a listener may have added slots in the meantime.
    if (_currentChestData.CanOpenSlotsCount > 0) return;
    (_currentChestData.AttemptsLeft > 0 ? OnBaseSlotsIsOver : OnAdditionalSlotsIsOver).Raise();
}

void ChestRoomManager::TryAddSlots() {
    AdvertisementManager::Instance().ShowVideo(
        [manager = Ref(this)](bool isSuccess) {
            // The video may outlast the manager, hence the check of the reference. A video that
            // was not completed successfully adds no slots and uses up no attempt.
            if (isSuccess && manager) manager->AddSlots();
        },
        "chest_room_add_slots");
}

void ChestRoomManager::AddSlots() {
    if (_currentChestData.AddSlots()) OnAddSlotsEvent.Raise();
}

void ChestRoomManager::FinishChestRoom() {
    if (_chestRoomSettings->ShouldControlBanner) BannerController::Instance().ShowBanner();
}

void ChestRoomManager::SpendChestRoomCurrency() {
    Wallet& keys = KeysCurrencyHandler::Instance();
    // With a balance of 7 and a price of 3, this takes 7 or 3 depending on the setting. The result
    // is not looked at here; `CanShowScreen` is the check to make beforehand.
    keys.TrySpend(_chestRoomSettings->ShouldSpendAllCurrency ? keys.Balance()
                                                             : _chestRoomSettings->CurrencyForOpenRoom);
}

}  // namespace knockabout
