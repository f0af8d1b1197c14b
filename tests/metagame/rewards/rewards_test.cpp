/*
 * Tests the reward assets themselves: coin amounts, groups that hand out one reward after another,
 * marks on a progress bar, and the ranking of rewards by weight. The fixture writes four outfit
 * assets and a handler that owns the first from the start, and `Set` loads them by id, so results
 * can be compared by pointer.
 */
#include <gtest/gtest.h>

#include "metagame/resources/currencies.h"
#include "metagame/rewards/currency_reward_so.h"
#include "metagame/rewards/group_reward_so.h"
#include "metagame/rewards/progress_reward_element.h"
#include "metagame/rewards/resource_utils.h"
#include "services/ads/advertisement_manager.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

/// A world with the sets a (weight 1), b (3), c (3) and d (2).
class Rewards : public testing::Test {
protected:
    Rewards() {
        for (const auto& [id, weight] : {std::pair{"a", 1}, {"b", 3}, {"c", 3}, {"d", 2}}) {
            // Doubled braces stand for single ones in a fmt string, so the asset reads {type:
            // SetsSkinReward, skin: a, weight: 1}.
            _world.AddFile(fmt::format("{}.asset", id),
                           fmt::format("{{type: SetsSkinReward, skin: {}, weight: {}}}", id, weight));
        }
        _world.AddFile("Templates/SetsSkinResourceHandler.template",
                       "SetsSkinResourceHandler: {defaultSkins: [a], availableSkins: [a, b, c, d]}");
    }

    static RewardSO* Set(std::string_view id) { return App().Assets().Load<RewardSO>(id); }

    TestWorld _world;
};

TEST_F(Rewards, MultipliedCoinsRoundHalvesToEven) {
    auto& coins = _world.Make<CurrencyRewardSO>("{type: MainCurrencyRewardSO, amountToAdd: 10}");
    // 10 * 1.25 is 12.5 and goes down to 12, while 13.5 goes up to 14: a half goes to the even
    // neighbour.
    for (const auto& [multiplier, paid] : {std::pair{1.25f, 12}, {1.35f, 14}, {1.0f, 10}}) {
        coins.SetRewardMultiplier(multiplier);
        EXPECT_EQ(coins.AmountToAdd(), paid);
    }

    coins.SetAmount(37);
    coins.Collect();
    EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 37);
    EXPECT_EQ(coins.Text(), "37");
    // `ToString` still gives the amount from the asset, not the 37 set since.
    EXPECT_EQ(coins.ToString(), "10");
}

TEST_F(Rewards, AGroupKeepsItsPromiseAcrossARestartAndThenMovesOnInOrder) {
    const std::string text = "{type: GroupRewardSO, shouldRememberReward: true, groupId: g, rewards: [b, c, d]}";
    // The promise is the last of the list, so a group that forgot it over the restart would begin
    // with b.
    _world.Make<GroupRewardSO>(text).SetRememberedId("d");
    _world.Restart();

    auto& group = _world.Make<GroupRewardSO>(text);
    for (const char* expected : {"d", "b", "c"}) {
        ASSERT_EQ(group.Reward(), Set(expected));
        EXPECT_EQ(group.RememberedId(), expected);
        // Collecting makes the set owned, and the group then moves on to the first one that is
        // not. With all three owned it has nothing to offer and remembers no id.
        group.Reward()->Collect();
    }
    EXPECT_EQ(group.Reward(), nullptr);
    EXPECT_EQ(group.RememberedId(), "");
    EXPECT_EQ(_world.Make<GroupRewardSO>("type: GroupRewardSO").Reward(), nullptr);
}

TEST_F(Rewards, AMarkOnABarPaysOnlyWhenAskedTo) {
    auto& mark = _world.Spawn<ProgressRewardElement>("ProgressRewardElement: {reward: {type: NoAdsReward}}");
    mark.Complete(false);
    EXPECT_FALSE(AdvertisementManager::Instance().IsAdsDisabled());
    mark.Complete(true);
    EXPECT_TRUE(AdvertisementManager::Instance().IsAdsDisabled());
}

TEST_F(Rewards, RankingsLeaveOutWhatIsOwnedAndKeepTiesInOrder) {
    const std::vector all{Set("a"), Set("b"), Set("c"), Set("d")};
    Set("a")->Collect();

    EXPECT_EQ(ResourceUtils::BestReward(all, 2), (std::vector{Set("b"), Set("c")}));
    // The set a would be the worst by weight but is owned. That leaves d with 2 before b and c,
    // which tie at 3 and keep the order of the list. Asking for 9 gives the three there are.
    EXPECT_EQ(ResourceUtils::WorstReward(all, 9), (std::vector{Set("d"), Set("b"), Set("c")}));
}

}  // namespace
}  // namespace knockabout
