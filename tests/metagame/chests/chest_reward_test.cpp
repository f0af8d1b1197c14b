/*
 * Drives chest assets built from short YAML texts inside a TestWorld and checks the weighted draw
 * between a common and a best reward. The two rewards pay 1 and 1000 coins, so the change in the
 * coin balance reveals what a chest held. Misses feed back into the next draw through the saved
 * count of open tries, which the tests reach by collecting, by setting it or by passing a chest
 * over.
 */
#include "metagame/chests/chest_reward.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <set>

#include "metagame/resources/currencies.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

/// Its common reward is 1 coin and its best 1000.
std::string ChestText(std::string_view common, std::string_view best, std::string_view more = "") {
    const auto group = [](std::string_view chance, int coins) {
        return fmt::format(
            "{{{}, rewards: {{type: GroupRewardSO, rewards: [{{base: Rewards/Coins, amountToAdd: {}}}]}}}}", chance,
            coins);
    };
    return fmt::format(
        "type: ChestReward\nchestId: test\nchestModel: Chests/PrizeModel\nrewardsChanceInfos: [{}, {}]\n{}",
        group(common, 1), group(best, 1000), more);
}

int CoinsFrom(ChestReward& chest) {
    const int before = MainMoneyHandler::Instance().Balance();
    chest.Collect();
    return MainMoneyHandler::Instance().Balance() - before;
}

TEST(Chest, EachMissRaisesTheBestChanceUntilItIsWon) {
    TestWorld world;
    auto& chest =
        world.Make<ChestReward>(ChestText("chance: 90", "chance: 10, chanceDelta: 5", "rewardsCount: [2, 3]"));
    std::set<int> hauls;
    int misses = 0;
    for (int opening = 0; opening < 100; ++opening) {
        ASSERT_EQ(chest.BestReward().Chance, 10 + 5 * misses);
        const int coins = CoinsFrom(chest);
        // Two or three slots of common coins pay at most 3, so a haul above 1000 means the best
        // reward came, and the count starts again from 0.
        misses = coins > 1000 ? 0 : misses + 1;
        ASSERT_EQ(chest.OpenTriesCount(), misses);
        hauls.insert(coins);
    }
    // Only the first slot can hold the best reward.
    EXPECT_THAT(hauls, testing::ElementsAre(2, 3, 1001, 1002));
}

TEST(Chest, TheSavedMissesWeighTheDrawAfterARestart) {
    TestWorld world;
    const std::string text = ChestText("chance: 90", "chance: 10, chanceDelta: 5");
    // Sixteen misses lift the best weight to 10 + 16 * 5 = 90, equal to the common 90, so half of
    // the draws should hold it. A count lost in the restart would give about 100 of 1000.
    world.Make<ChestReward>(text).SetOpenTriesCount(16);
    world.Restart();
    auto& chest = world.Make<ChestReward>(text);
    int best = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        chest.FillRewards();
        best += chest.HoldsBestReward();
    }
    EXPECT_NEAR(best, 500, 50);
}

TEST(Chest, ADisabledBestRewardIsShownButNeverGiven) {
    TestWorld world;
    auto& chest = world.Make<ChestReward>(ChestText("chance: 0", "chance: 100", "disableBestReward: true"));
    EXPECT_EQ(chest.BestReward().Reward->Text(), "1000");
    // The common reward is paid although its chance is 0, because the disabled one may not fill
    // the slot.
    EXPECT_EQ(CoinsFrom(chest), 1);
}

TEST(Chest, PassingItOverRaisesTheChanceNoFurtherThanAHundred) {
    TestWorld world;
    auto& chest = world.Make<ChestReward>(ChestText("chance: 90", "chance: 80, chanceDelta: 10"));
    chest.FillRewards();
    for (int skip = 0; skip < 5; ++skip) chest.IncreaseChance();
    // Two steps take 80 to 100, and the three further calls must leave the count alone too.
    EXPECT_EQ(chest.OpenTriesCount(), 2);
    EXPECT_EQ(chest.BestReward().Chance, 100);
}

TEST(Chest, ChestsAndRoomsWithNothingToGiveAreRefused) {
    TestWorld world;
    const std::pair<std::string, std::string> cases[] = {
        {ChestText("chance: 0", "chance: 0"), "rewardsChanceInfos"},
        {ChestText("chance: 1", "chance: 1", "rewardsCount: [0, 2]"), "rewardsCount"},
        {"{base: Chests/Wooden, rewardsChanceInfos: []}", "rewardsChanceInfos"},
        {"{base: Chests/Room, baseRewards: []}", "baseRewards"},
        {"{type: ChestRoomSettings, baseRewards: [Rewards/Coins]}", "a best reward is due"},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_THAT(world.Refusal(text, ".asset"), testing::HasSubstr(complaint)) << text;
}

}  // namespace
}  // namespace knockabout
