/*
 * Tests the wallets that hold the player's currencies: spending, limits, saving and the updates
 * they send. The fixture gives the main wallet a starting balance of 50 and records its updates,
 * so a test can compare both the balance and what listeners were told. A kill of the world makes
 * the next access read the balance back from the save file.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "metagame/resources/currencies.h"
#include "metagame/resources/resource_handler_creator.h"
#include "metagame/rewards/currency_reward_so.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

class Currency : public testing::Test {
protected:
    Currency() {
        // The template has to be in place before the first call of `Coins()`, or the wallet would
        // not start at 50.
        _world.AddFile("Templates/MainMoneyHandler.template",
                       "MainMoneyHandler: {currencyData: {type: CurrencyDataSO, defaultValue: 50}}");
        Coins().UpdateBalance.Add([this](CurrencyUpdateData update) { _updates.push_back(update); });
    }

    static Wallet& Coins() { return MainMoneyHandler::Instance(); }

    TestWorld _world;
    std::vector<CurrencyUpdateData> _updates;
};

TEST_F(Currency, SpendingNeedsTheWholePriceButRemovingDoesNot) {
    EXPECT_FALSE(Coins().TrySpend(51));
    EXPECT_TRUE(Coins().TrySpend(50));
    Coins().AddResource(20);
    Coins().RemoveResource(30);

    // An update holds the new balance first and the old one second. The refused 51 sends none, and
    // removing 30 from 20 stops at 0.
    EXPECT_EQ(_updates, (std::vector<CurrencyUpdateData>{{0, 50}, {20, 0}, {0, 20}}));
}

TEST_F(Currency, EachBalanceSurvivesAKillUnderItsOwnKey) {
    Coins().AddResource(1);
    PremiumMoneyHandler::Instance().AddResource(2);
    KeysCurrencyHandler::Instance().AddResource(3);
    _world.Kill();

    EXPECT_EQ(Coins().Balance(), 51);
    EXPECT_EQ(PremiumMoneyHandler::Instance().Balance(), 2);
    EXPECT_EQ(KeysCurrencyHandler::Instance().Balance(), 3);
    // The first letter of the file name is not an ASCII C but the two escaped bytes. A name typed
    // with a plain C would be another file.
    EXPECT_EQ(App().Saves().File("\xD0\xA1urrenciesData.es3").Load("CURRENCY_MAIN", 0), 51);
}

TEST_F(Currency, ABalanceStopsAtItsLimitsAndNeverFallsBelowZero) {
    Coins().AddResource(INT_MAX);
    EXPECT_EQ(Coins().Balance(), INT_MAX);
    // Negating INT_MIN, or subtracting it from a balance, does not fit an int, so the limits have
    // to be applied without overflow.
    Coins().RemoveResource(INT_MIN);
    EXPECT_EQ(Coins().Balance(), INT_MAX);
    for (int time = 0; time < 3; ++time) Coins().RemoveResource(INT_MAX);
    EXPECT_EQ(Coins().Balance(), 0);
    Coins().AddResource(INT_MIN);
    Coins().AddResource(-500);
    _world.Kill();
    EXPECT_EQ(Coins().Balance(), 0);
}

TEST_F(Currency, ADamagedBalanceKeepsWhatItCanAndSaysWhatWasSetAside) {
    // Numbers beyond the range go to the nearest limit and fractions are cut off. What is no
    // number at all, NaN included, falls back to the default of 50.
    const std::pair<Json, int> cases[] = {
        {1e23, INT_MAX}, {Json(std::numeric_limits<std::int64_t>::max()), INT_MAX},
        {-500, 0},       {Json(std::nan("")), 50},
        {"plenty", 50},  {1234.75, 1234},
    };
    for (const auto& [saved, kept] : cases) {
        App().Saves().File(Wallet::SaveFilePath).Save("CURRENCY_MAIN", saved);
        _world.Kill();
        EXPECT_EQ(Coins().Balance(), kept) << saved.Dump();
        const std::vector<std::string> messages = _world.TakeMessages();
        // Exactly one message for each damaged value, and none left over from the case before.
        ASSERT_EQ(messages.size(), 1) << saved.Dump();
        EXPECT_THAT(messages[0], testing::AllOf(testing::HasSubstr("CURRENCY_MAIN"),
                                                testing::HasSubstr("\xD0\xA1urrenciesData.es3")));
    }
}

TEST_F(Currency, AQuietRewardIsSavedAtOnceAndAnnouncedLater) {
    Coins().CollectWithoutUpdateBalance(_world.Make<RewardSO>("{type: MainCurrencyRewardSO, amountToAdd: 25}"));
    EXPECT_TRUE(_updates.empty());
    EXPECT_EQ(App().Saves().File(Wallet::SaveFilePath).Load("CURRENCY_MAIN", 0), 75);

    // The caller passes the old balance, which the late update reports next to the current 75.
    Coins().RefreshBalance(50);
    EXPECT_EQ(_updates, (std::vector<CurrencyUpdateData>{{75, 50}}));
}

TEST(ResourceHandlers, AHandlerMadeOnTheSharedObjectIsMadeOnceAndOutlivesTheScene) {
    TestWorld world;
    const Ref<KeysCurrencyHandler> keys = &ResourceHandlerCreator::GetHandler<KeysCurrencyHandler>();
    EXPECT_EQ(keys->Owner().Name(), "ResourceHandlers");

    // An empty scene replaces the old one, and the step lets that take effect before the handler
    // is looked at.
    world.GetScene().Replace(world.Template("{}"));
    world.Step();
    ASSERT_TRUE(keys);
    // The same address shows that the second call found the handler instead of making another.
    EXPECT_EQ(&ResourceHandlerCreator::GetHandler<KeysCurrencyHandler>(), keys.Get());
}

}  // namespace
}  // namespace knockabout
