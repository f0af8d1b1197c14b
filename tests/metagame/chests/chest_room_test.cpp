/*
 * Checks the bonus room of nine chests on two levels. ChestRoomRules talks to ChestRoomManager
 * directly, with single settings overridden, and records what OnOpenSlotEvent reports. ChestRoom
 * plays the sample game through its screen, where keys pay for entry, a video buys three more
 * chests, and wins must survive a kill but not a deletion of the data. Handlers are added once the
 * manager exists and before the first chest is opened, or early wins would go uncounted.
 */
#include "metagame/chests/room/chest_room_manager.h"

#include <map>

#include "metagame/chests/room/chest_room_settings.h"
#include "metagame/resources/currencies.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_reward_interface.h"
#include "support/playtest_fixture.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

class ChestRoomRules : public testing::Test {
protected:
    // The settings text is spliced into the template after its base, so it overrides single fields
    // of Chests/Room. The template has to be in place before Instance() is first called, since the
    // manager takes its settings from it.
    ChestRoomManager& RoomWith(const std::string& settings) {
        world.AddFile("Templates/ChestRoomManager.template",
                      "ChestRoomManager: {chestRoomSettings: {base: Chests/Room, " + settings + "}}");
        ChestRoomManager& room = ChestRoomManager::Instance();
        room.OnOpenSlotEvent.Add([this](RewardSO& reward) { opened.push_back(&reward); });
        return room;
    }

    TestWorld world;
    // Points at rewards owned elsewhere, in the order in which they were opened.
    std::vector<RewardSO*> opened;
};

TEST_F(ChestRoomRules, TheBestRewardLiesOnceInOneOfTheBatchesAllowed) {
    ChestRoomManager& room = RoomWith("bestRewardAttemptIndexMin: 1");
    std::map<long, int> visitsByBatch;
    for (int visit = 0; visit < 400; ++visit) {
        opened.clear();
        room.OpenChestRoom();
        // More taps and videos than it allows.
        for (int batch = 0; batch < 4; ++batch) {
            for (int tap = 0; tap < 4; ++tap) room.TryOpenSlot();
            room.AddSlots();
        }
        ASSERT_EQ(opened.size(), 9);
        ASSERT_EQ(std::ranges::count(opened, room.BestReward()), 1);
        // The position in the opening order gives the batch: 3 to 5 is batch 1, and 6 to 8 is
        // batch 2.
        ++visitsByBatch[(std::ranges::find(opened, room.BestReward()) - opened.begin()) / 3];
    }
    EXPECT_EQ(visitsByBatch[0], 0);
    // With batch 0 ruled out, 400 visits split evenly between the two others. The spread of such a
    // count is about 10, so 35 leaves ample room for chance.
    EXPECT_NEAR(visitsByBatch[1], 200, 35);
}

TEST_F(ChestRoomRules, CoinsAreTheBestRewardOnceEverySkinIsOwned) {
    ChestRoomManager& room = RoomWith("firstPriorityBestRewards: [Skins/Sets/Cat]");
    room.OpenChestRoom();
    EXPECT_EQ(room.BestReward()->Id(), "cat");
    // Owning the cat takes it out of the running, so the next visit has to fall back on the main
    // currency.
    room.BestReward()->Collect();
    room.OpenChestRoom();
    EXPECT_EQ(room.BestReward()->RewardType(), RewardTypes::CurrencyMain);
}

TEST_F(ChestRoomRules, AFixedPriceIsTakenOnlyFromThoseWhoCanPayIt) {
    ChestRoomManager& room = RoomWith("shouldSpendAllCurrency: false");
    Wallet& keys = KeysCurrencyHandler::Instance();
    keys.AddResource(5);
    EXPECT_TRUE(room.CanShowScreen());
    room.OpenChestRoom();
    EXPECT_FALSE(room.CanShowScreen());
    room.OpenChestRoom();
    // The first opening takes 3 of the 5 keys. The second finds only 2 and must take nothing, not
    // even a part of the price.
    EXPECT_EQ(keys.Balance(), 2);
}

TEST_F(ChestRoomRules, AnEmptyPoolOpensNothing) {
    ChestRoomManager& room = RoomWith("startOpenSlotsCount: 1");
    room.OpenChestRoom();
    // Takes the one reward that could be opened without raising OnOpenSlotEvent, which is why the
    // list is still empty below.
    EXPECT_NE(room.AddRewardToPlayer(), nullptr);
    room.TryOpenSlot();
    EXPECT_THAT(opened, testing::IsEmpty());
    // A tap that finds no reward must not use up the right to open a slot.
    EXPECT_EQ(room.CurrentChestData().CanOpenSlotsCount, 1);
}

class ChestRoom : public SamplesFixture {
protected:
    void OpenRow(int first) {
        // A chest may not accept a tap at once, so each one is awaited. The row starting at 4 is
        // Chest4 to Chest6.
        for (int chest = first; chest < first + 3; ++chest) game.TapWhenReady("Chest" + std::to_string(chest), 10);
    }
};

TEST_F(ChestRoom, TwoVideosOpenAllNineChestsAndTheSkinIsPutOn) {
    KeysCurrencyHandler::Instance().AddResource(5);
    Tap("ChestRoom");
    // Here the whole balance goes, unlike the fixed price above, which left 2 of 5.
    EXPECT_EQ(KeysCurrencyHandler::Instance().Balance(), 0);
    ChestRoomManager& room = ChestRoomManager::Instance();
    auto& skin = dynamic_cast<ISkinReward&>(*room.BestReward());
    int coins = 0;
    room.OnOpenSlotEvent.Add([&](RewardSO& reward) {
        // The best reward is a skin and is left out, as the sum is compared with coins alone.
        if (&reward != room.BestReward()) coins += std::stoi(reward.Text());
    });

    OpenRow(1);
    EXPECT_EQ(WatchVideo("MoreKeys"), "chest_room_add_slots");
    OpenRow(4);
    WatchVideo("MoreKeys");
    EXPECT_FALSE(skin.IsUsed());
    OpenRow(7);
    EXPECT_FALSE(FindTarget("MoreKeys"));
    Tap("Close");

    EXPECT_THAT(PopupNames(), testing::IsEmpty());
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(skin.IsUsed());
    EXPECT_EQ(skin.UnlockType(), "chest_room");
}

TEST_F(ChestRoom, AChestPaysAtTheTapSoThatAKillRightAfterLosesNothing) {
    Tap("ChestRoom");
    int won = 0;
    // Reading the text as a number relies on the first chest holding coins, not the skin.
    ChestRoomManager::Instance().OnOpenSlotEvent.Add([&](RewardSO& reward) { won = std::stoi(reward.Text()); });
    game.TapWhenReady("Chest1", 10);
    ASSERT_GT(won, 0);
    EXPECT_EQ(Coins(), won);
    game.KillAndRestart();
    EXPECT_EQ(Coins(), won);
}

TEST_F(ChestRoom, WhatWasWonBeforeTheDataWasDeletedNeverComesBack) {
    Tap("ChestRoom");
    // Kept as a copy of the id, because it is still needed after the data is deleted and the game
    // restarted.
    const std::string skin = ChestRoomManager::Instance().BestReward()->Id();
    OpenRow(1);
    WatchVideo("MoreKeys");
    OpenRow(4);
    WatchVideo("MoreKeys");
    OpenRow(7);
    Tap("Close");
    SkinInventory& sets = SetsSkinResourceHandler::Instance();
    ASSERT_EQ(sets.UsedSkin(), skin);
    ASSERT_GT(Coins(), 0);

    TapEach({"Privacy", "RemoveData", "Close"});
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(sets.HasResource(SkinValue(skin)));
    EXPECT_EQ(sets.UsedSkinReward().Id(), sets.DefaultSkin().Id());

    Tap("ChestRoom");
    int won = 0;
    ChestRoomManager::Instance().OnOpenSlotEvent.Add([&](RewardSO& reward) { won += std::stoi(reward.Text()); });
    OpenRow(1);
    Tap("Skip");
    game.Restart();
    // Only the three chests of the new visit may count. Any coins from before the deletion would
    // make the balance larger.
    EXPECT_EQ(Coins(), won);
    // The inventory is asked for again, since sets was obtained before the restart.
    EXPECT_FALSE(SetsSkinResourceHandler::Instance().HasResource(SkinValue(skin)));
}

TEST_F(ChestRoom, WithoutAVideoThreeChestsOpenAndTheNextVisitStartsAfresh) {
    GoOffline();
    Tap("ChestRoom");
    EXPECT_FALSE(FindTarget("Skip"));
    OpenRow(1);
    Tap("MoreKeys");
    Tap("Chest4");
    // Chest4 is still there because the tap on MoreKeys brought no video and so no slots, while
    // the opened Chest1 is gone.
    EXPECT_TRUE(FindTarget("Chest4"));
    EXPECT_FALSE(FindTarget("Chest1"));
    Tap("Skip");

    Tap("ChestRoom");
    // MoreKeys is back to being hidden until a row has been opened, so nothing of the last visit
    // lingers.
    EXPECT_FALSE(FindTarget("MoreKeys"));
    OpenRow(1);
    Tap("Skip");
}

}  // namespace
}  // namespace knockabout
