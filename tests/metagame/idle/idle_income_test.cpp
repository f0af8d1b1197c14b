/*
 * Covers the upgrade cards and the coins they earn while the player is away. The first two tests
 * drive the controller and its settings directly in a bare world; the later ones play the real
 * screens by tapping and reading texts. Time is the device's clock, which the tests move by hand,
 * so an absence is a jump of that clock, with or without a kill of the game in between.
 */
#include "engine/device/device.h"
#include "engine/storage/save_store.h"
#include "metagame/idle/idle_controller.h"
#include "metagame/resources/currencies.h"
#include "support/playtest_fixture.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

IdleController& Idle() {
    return IdleController::Instance();
}

TEST(IdleIncome, IsPaidByTheWholeHourForUpToADay) {
    TestWorld world;
    world.AddFile("Templates/IdleController.template",
                  "IdleController: {gameData: {idleCardConfigs: "
                  "[{idleType: Moneys, startModificator: 2.9, modificatorChangeValue: 1.5, maxLevel: 5}]}}");
    const DateTime left{2024, 12, 31, 23};
    App().GetDevice().SetNow(left);
    // The controller is reached while the clock still reads `left`, and the absences below are
    // counted from that moment.
    Idle().DummyCall();

    // Three minutes already earn the first whole hour, and 2.9 earn nothing. The fraction of the
    // rate is dropped hour by hour: 30 hours count as 24, and 24 * 2 is 48, where 24 * 2.9 would
    // give 69. A clock that went back earns nothing.
    const std::pair<double, int> incomeByMinutes[] = {
        {2.9, 0}, {3, 2}, {59.5, 2}, {119, 2}, {120, 4}, {5 * 60, 10}, {30 * 60, 48}, {800 * 24 * 60, 48}, {-300, 0},
    };
    for (const auto& [minutes, income] : incomeByMinutes) {
        // Each row is set from `left`, not from the row before, so the rows do not add up.
        App().GetDevice().SetNow(left + TimeSpan::FromMinutes(minutes));
        EXPECT_EQ(Idle().CalculatePassiveIncome(1), income) << minutes << " minutes";
    }
    App().GetDevice().SetNow(left + TimeSpan::FromHours(2));
    // Two hours at 4 an hour: the higher rate loses its fraction too.
    EXPECT_EQ(Idle().CalculatePassiveIncome(2), 8);
    EXPECT_EQ(Idle().CalculatePassiveIncome(0), 0);
}

TEST(IdleIncome, CardsWithoutIncomeOrOutOfPlaceAreRefused) {
    TestWorld world;
    // A card without a positionIndex counts as 0, so the second case has two cards in place 0, and
    // the third leaves place 1 empty.
    const std::pair<std::string, std::string> cases[] = {
        {"{idleType: Force}", "needs a card of the type Moneys"},
        {"{idleType: Moneys}, {idleType: Force}", "exactly one card with positionIndex 0"},
        {"{idleType: Moneys}, {idleType: Force, positionIndex: 2}", "exactly one card with positionIndex 1"},
    };
    for (const auto& [cards, problem] : cases) {
        const std::string refusal = world.Refusal("type: IdleSettings\nidleCardConfigs: [" + cards + "]", ".asset");
        EXPECT_THAT(refusal, HasSubstr(problem));
        // The cards stand on the second line of the asset's text, and the message has to point
        // there.
        EXPECT_THAT(refusal, HasSubstr(".asset:2"));
    }
}

class IdleSample : public SamplesFixture {
protected:
    explicit IdleSample(const std::string& language = "en") : SamplesFixture(language) {}

    static void Give(int coins) { MainMoneyHandler::Instance().AddResource(coins); }
    static DateTime Now() { return App().GetDevice().Now(); }
    static void PassHours(double hours) { App().GetDevice().SetNow(Now() + TimeSpan::FromHours(hours)); }

    static std::vector<std::string> Prices() {
        // The last text of a card is its price, or FREE or MAX in its stead.
        return {TextsIn("Card1").back(), TextsIn("Card2").back(), TextsIn("Card3").back()};
    }

    /// Ten coins an hour, and an empty purse.
    void BuyIncome() {
        // Exactly the price of the first income level, so the purchase leaves nothing over.
        Give(50);
        Tap("Idle");
        Tap("Card1");
        Tap("Close");
    }

    void KillAndReturnAfter(double hours) {
        // The time is taken before the restart, so the absence is exactly `hours` whatever the
        // restart does to the clock. Zero and negative hours are allowed; the latter put the clock
        // back.
        const DateTime left = Now();
        game.KillAndRestart();
        App().GetDevice().SetNow(left + TimeSpan::FromHours(hours));
        game.Wait(1);
        Tap("Idle");
    }
};

TEST_F(IdleSample, CardsAreBoughtLevelByLevelUpToTheirLast) {
    Give(2000);
    Tap("Idle");
    EXPECT_THAT(TextsIn("Card3"), ElementsAre("Speed", "Level 1", "120"));
    // Three levels can be bought, for 120, 200 and 280. The fourth tap meets MAX and must cost
    // nothing.
    for (int tap = 0; tap < 4; ++tap) Tap("Card3");
    EXPECT_THAT(TextsIn("Card3"), ElementsAre("Speed", "Level 4", "MAX"));
    EXPECT_EQ(Coins(), 2000 - 120 - 200 - 280);

    KillAndReturnAfter(5);
    // The stored level counts from 0 and the card shows one more, so "Level 4" is 3 here.
    EXPECT_EQ(Idle().GetIdleLevel(IdleTypes::Speed), 3);
    EXPECT_THAT(PopupNames(), IsEmpty()) << "only the income card earns";
}

TEST_F(IdleSample, OneUnaffordableCardAtATimeIsOfferedForAVideo) {
    // Pays for Card1 or Card2 but not for Card3, which is therefore the one on offer. Once Card2
    // is bought the purse is empty, all three are out of reach, and the offer moves to Card2.
    Give(80);
    Tap("Idle");
    EXPECT_THAT(Prices(), ElementsAre("50", "80", "FREE"));
    Tap("Card2");
    EXPECT_THAT(Prices(), ElementsAre("50", "FREE", "120")) << "the card bought last comes first";
    Tap("Card1");
    EXPECT_EQ(Idle().GetIdleLevel(IdleTypes::IdleMoneys), 0);

    // The video raises Card2 a level without coins: its price went from 80 to 140 with the
    // purchase and stands at 200 after the video.
    EXPECT_EQ(WatchVideo("Card2"), "idle_card_upgrade");
    EXPECT_EQ(Coins(), 0);
    Give(1);
    EXPECT_THAT(Prices(), ElementsAre("50", "200", "120"));
    // The single coins afford nothing, so what brings the offer back is the 36 seconds that pass
    // here.
    PassHours(0.01);
    Give(1);
    EXPECT_THAT(Prices(), ElementsAre("50", "FREE", "120"));
}

TEST_F(IdleSample, IncomeStartsWithThePurchaseAndIsPaidOnceEvenIfTheGameIsKilled) {
    // These ten hours come before the purchase. If they counted, the popup would show more than
    // the 5 * 10 coins expected below.
    PassHours(10);
    BuyIncome();
    KillAndReturnAfter(5);
    EXPECT_THAT(TextsIn("IdlePopUp"), Contains("+ 50"));
    EXPECT_FALSE(FindTarget("Skip")) << "the video's offer comes first";
    Tap("Skip");
    EXPECT_EQ(Coins(), 50);

    KillAndReturnAfter(0);
    EXPECT_THAT(PopupNames(), IsEmpty());
    KillAndReturnAfter(-48);
    EXPECT_THAT(PopupNames(), IsEmpty());
}

TEST_F(IdleSample, EveryVisitTriplesItsIncomeWithOneVideo) {
    BuyIncome();
    for (int visit = 1; visit <= 2; ++visit) {
        PassHours(2);
        Tap("Idle");
        // Asks for the popup once more during the same visit. One video must still leave no popup
        // behind, and pay 2 hours * 10 * 3 = 60 once.
        Idle().CheckIdlePopup();
        EXPECT_EQ(WatchVideo("Triple"), "idle_popup_collect");
        EXPECT_THAT(PopupNames(), IsEmpty());
        EXPECT_EQ(Coins(), 60 * visit);
        Tap("Close");
    }

    PassHours(2);
    Tap("Idle");
    GoOffline();
    // Without a connection the video cannot play, so the popup has to stay, and Skip then pays the
    // plain 20.
    Tap("Triple");
    EXPECT_THAT(PopupNames(), Contains("IdlePopUp"));
    Tap("Skip");
    EXPECT_EQ(Coins(), 120 + 20);
}

TEST_F(IdleSample, AbsurdSavedLevelsTakeNoCoinsForNothing) {
    App().Saves().File("IdleData.es3").Save("idle_level_Force", -7);
    App().Saves().File("IdleData.es3").Save("idle_level_Speed", std::numeric_limits<int>::max());
    Give(5000);
    Tap("Idle");
    Tap("Card2");
    Tap("Card3");
    // The negative level counted as the first: Card2 cost 80 and now asks for 140. The huge one
    // counted as the last, so the tap on Card3 took nothing.
    EXPECT_THAT(Prices(), ElementsAre("50", "140", "MAX"));
    EXPECT_EQ(Coins(), 5000 - 80);
}

class IdleSampleInSpanish : public IdleSample {
protected:
    IdleSampleInSpanish() : IdleSample("es") {}
};

TEST_F(IdleSampleInSpanish, TheCardsSpeakTheDevicesLanguageAtTheTopAndForAVideo) {
    // The exact sum of the three Speed levels. The empty purse afterwards is what puts Card1 on
    // offer.
    Give(120 + 200 + 280);
    Tap("Idle");
    for (int tap = 0; tap < 3; ++tap) Tap("Card3");
    EXPECT_THAT(TextsIn("Card3"), ElementsAre("Rapidez", "Nivel 4", "MÁX"));
    EXPECT_THAT(TextsIn("Card1"), ElementsAre("Ingresos", "Nivel 1", "GRATIS"));
}

}  // namespace
}  // namespace knockabout
