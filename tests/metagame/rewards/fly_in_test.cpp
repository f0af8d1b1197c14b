/*
 * Tests the overlay that shows balances and the coins that fly into its counters. `Fly` starts a
 * flight directly and `ShowReward` goes through a reward's element; both note what is reported in
 * `Reports`, so a test can check the order of events after running the world for a set time. Much
 * of this must work in real time, which is why some tests stop the game's clock first.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_system.h"
#include "engine/time/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "metagame/resources/currencies.h"
#include "metagame/rewards/elements/reward_ui_element_base.h"
#include "metagame/rewards/fly_in/currency_animation_settings.h"
#include "metagame/rewards/fly_in/currency_ui_object.h"
#include "metagame/rewards/overlay/keys_row.h"
#include "metagame/rewards/overlay/universal_screen.h"
#include "metagame/rewards/reward_so.h"
#include "services/ads/advertisement_manager.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// The game's own overlay, shown.
class Overlay : public ScreensFixture {
protected:
    Overlay() {
        Screen().Show();
        world.Step();
    }

    static UniversalScreen& Screen() { return *Screens().GetUniversalScreen<UniversalScreen>(); }
    static std::string Counter() { return Screen().Owner().Find("Coins/Label")->GetComponent<Text>()->GetText(); }
    // Looks under the overlay for live coins; those that have gone back to their pool are not
    // found.
    static std::size_t CoinsInTheAir() { return Screen().Owner().GetComponentsInChildren<CurrencyUiObject>().size(); }
    static auto CoinSounds() { return std::ranges::count(App().Audio().History(), "Coin"); }

    /// Notes in `Reports` what the fly-in reports, and in `Times` how long after its start.
    void Fly(std::string_view type, const std::string& settings, CurrencyAnimationSpawnInfo spawn = {}) {
        spawn.IsAnchoredPosition = true;
        // The start is captured once, when the lambda is made, and read from the real clock, since
        // the game's own stands still at scale 0.
        const auto note = [this, start = App().Time().RealNow()](const char* report) {
            Reports.emplace_back(report);
            Times.push_back(static_cast<float>(App().Time().RealNow() - start));
        };
        // The callback for the last arrival comes before the one for the first, so swapping the
        // two would reverse the reports.
        Screen().PlayCurrencyAnimation(
            type, spawn, world.Make<CurrencyAnimationSettingsBase>(settings), [note] { note("last"); },
            [note] { note("first"); });
    }

    RewardUIElementBase& ShowReward(const std::string& text) {
        RewardSO& reward = world.Make<RewardSO>(text);
        RewardUIElementBase& element = Instantiate(*reward.UiElement(), &Screen().Owner());
        element.Initialize(reward);
        element.OnCollected.Add([this](RewardUIElementBase&) { Reports.emplace_back("collected"); });
        return element;
    }

    std::vector<std::string> Reports;
    std::vector<float> Times;
};

TEST_F(Overlay, TheCounterRunsToTheNewBalanceOnlyWhileItIsShown) {
    Wallet& coins = MainMoneyHandler::Instance();
    // The game's clock stands still, as in a pause, and the counter has to run all the same.
    App().Time().SetScale(0);
    // The fixture has shown the overlay once already. A second subscription would make the count
    // below 2.
    Screen().Show();
    EXPECT_EQ(coins.UpdateBalance.Count(), 1) << "however often it is shown";

    coins.AddResource(1000);
    world.Run(0.25f);
    EXPECT_THAT(std::stoi(Counter()), testing::AllOf(testing::Gt(0), testing::Lt(1000)));
    world.Run(0.3f);
    EXPECT_EQ(Counter(), "1000");

    coins.AddResource(500);
    // Hidden while the count from 1000 to 1500 is still under way. The balance then drops to 1,
    // which the label must not follow until it is shown again.
    Screen().Hide({});
    coins.RemoveResource(1499);
    EXPECT_EQ(Counter(), "1000");
    Screen().Show();
    EXPECT_EQ(Counter(), "1");
    world.Run(1);
    EXPECT_EQ(Counter(), "1") << "the count that was under way must not come back";
}

TEST_F(Overlay, KeysLightUpAndTheNewestBounces) {
    const auto& icons = Screen().Owner().GetComponentInChildren<KeysRow>()->CreatedElements();
    for (const auto& [keys, looks] : {std::pair{2, "oO."}, {0, "..."}, {7, "ooo"}, {-1, "..."}}) {
        // Adds the difference, so one change leads straight to the wanted balance. The last case
        // asks for -1, and the balance stops at 0.
        KeysCurrencyHandler::Instance().AddResource(keys - KeysCurrencyHandler::Instance().Balance());
        world.Run(0.1f);
        std::string seen;
        for (const auto& icon : icons) {
            const bool isLit = icon->GetComponent<Image>()->GetColor().ToVector().a > 0;
            // 'O' is an icon that is enlarged at the moment, 'o' one that is lit and at rest, '.'
            // one that is dark. Seven keys light all three icons, but the newest key has no icon
            // of its own, so none bounces.
            seen += icon->Owner().LocalScale().x > 1.01f ? 'O' : isLit ? 'o' : '.';
        }
        EXPECT_EQ(seen, looks) << keys << " keys";
        // Lets the bounce end, so the next case does not see an icon still enlarged by this one.
        world.Run(0.5f);
    }
}

TEST_F(Overlay, CoinsLandOneByOneInRealTimeAndGoBackToTheirPool) {
    App().Time().SetScale(0);
    Fly("Main", "{base: Rewards/FlyIns/Coins, delayBeforePush: 0.5, delayBetweenPushObjects: 0.1, pushDuration: 0.6}",
        {.ShouldOverrideSpawnCount = true, .OverridenSpawnCount = 3, .ShouldBlockUi = true});
    ASSERT_EQ(CoinsInTheAir(), 3u);
    const SceneObject& counter = *Screen().Owner().Find("Coin");
    auto& coin = *Screen().Owner().GetComponentInChildren<CurrencyUiObject>();
    // Starts at a value that fails the check below, so the test also fails if the coin never
    // reports its end.
    float miss = 1;
    // The distance is taken at the moment of arrival, because a coin that is back in its pool no
    // longer says where it landed.
    coin.OnCurrencyObjectDestroyed.Add([&] { miss = glm::distance(coin.Owner().Position(), counter.Position()); });

    // At 1.2 seconds the first coin has landed and made the counter swell, but the last is still
    // flying, so the input stays blocked.
    world.Run(1.2f);
    EXPECT_TRUE(Screens().IsUiBlocked());
    EXPECT_GT(counter.LocalScale().x, 1);
    world.Run(0.6f);

    EXPECT_THAT(Reports, ElementsAre("first", "last"));
    // The first coin lands after 0.5 + 0.6 = 1.1 seconds. The third is pushed two delays later and
    // lands at 0.5 + 2 * 0.1 + 0.6 = 1.3.
    EXPECT_THAT(Times, ElementsAre(FloatNear(1.1f, 0.05f), FloatNear(1.3f, 0.05f)));
    EXPECT_LT(miss, 0.001f);
    EXPECT_FALSE(Screens().IsUiBlocked());
    EXPECT_EQ(CoinsInTheAir(), 0u);
    EXPECT_EQ(CoinSounds(), 3);
    EXPECT_FLOAT_EQ(counter.LocalScale().x, 1);
}

TEST_F(Overlay, CoinsThatLandTogetherSoundOnce) {
    // Without a delay between the pushes the coins arrive together, and their sounds must merge
    // into one.
    Fly("Main", "{base: Rewards/FlyIns/Coins, delayBetweenPushObjects: 0}");
    world.Run(2);
    EXPECT_THAT(Reports, ElementsAre("first", "last"));
    EXPECT_EQ(CoinSounds(), 1);
}

TEST_F(Overlay, ParticlesFindTheCounterFlightAfterFlight) {
    // The starts lie on different sides of the screen, and each flight must find the counter anew,
    // not only the first.
    for (const Vector3 start : {Vector3(0), Vector3(-450, -900, 0), Vector3(300, 700, 0)}) {
        Reports.clear();
        Fly("MainShower", "base: Rewards/FlyIns/CoinShower", {.SpawnPosition = start, .ShouldBlockUi = true});
        EXPECT_TRUE(Screens().IsUiBlocked());
        world.Run(2);  // Less than they live, so all that are gone have arrived.
        EXPECT_THAT(Reports, ElementsAre("first", "last"));
        EXPECT_FALSE(Screens().IsUiBlocked());
        world.Run(2);
    }
    // More than three sounds over three flights means that at least one flight sounded more than
    // once.
    EXPECT_GT(CoinSounds(), 3);
}

TEST_F(Overlay, AFlightWithNothingToFlyStillPaysAndFreesTheInput) {
    // Emits no particles at all, so no arrival can ever end the flight.
    world.AddFile("Dud.template", "{base: Ui/Rewards/CoinParticles, ParticleSystem: {burst: 0}}");
    // These particles do not move and live for 60 seconds, far longer than the test waits, so the
    // flight must end without them.
    world.AddFile("Strays.template",
                  "{base: Ui/Rewards/CoinParticles, ParticleSystem: {lifetime: 60}, ParticleHoming: {speed: 0}}");
    // The count is overridden with 0 in each flight. The second and third rows also pair a type
    // with the settings of the other kind.
    const std::pair<const char*, const char*> flights[] = {
        {"Main", "base: Rewards/FlyIns/Coins"},
        {"Main", "base: Rewards/FlyIns/CoinShower"},
        {"MainShower", "base: Rewards/FlyIns/Coins"},
        {"MainShower", "{base: Rewards/FlyIns/CoinShower, particle: Dud}"},
        {"MainShower", "{base: Rewards/FlyIns/CoinShower, particle: Strays}"},
    };
    for (const auto& [type, settings] : flights) {
        SCOPED_TRACE(fmt::format("{} with {}", type, settings));
        Reports.clear();
        Fly(type, settings, {.ShouldOverrideSpawnCount = true, .OverridenSpawnCount = 0, .ShouldBlockUi = true});
        world.Run(4);
        // Both reports have to come even though nothing arrives: a reward waits for the first to
        // pay, and the input for the end to be freed.
        EXPECT_THAT(Reports, ElementsAre("first", "last"));
        EXPECT_FALSE(Screens().IsUiBlocked());
    }
}

TEST_F(Overlay, ACoinRewardIsPaidByItsFirstCoinAndReportedByItsLast) {
    RewardUIElementBase& element = ShowReward("{base: Rewards/Coins, amountToAdd: 70}");
    EXPECT_EQ(element.Owner().GetComponentInChildren<Text>()->GetText(), "70");

    element.Collect(false);
    // Collecting only starts the flight; the coins count when the first one lands.
    EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 0);
    ASSERT_TRUE(world.RunUntil([] { return MainMoneyHandler::Instance().Balance() > 0; }));
    EXPECT_TRUE(Reports.empty());
    world.Run(2);
    EXPECT_THAT(Reports, ElementsAre("collected"));
    EXPECT_EQ(Counter(), "70");

    // The element is destroyed and its panel switched off with the second 70 in the air. The
    // payment must not depend on either of them.
    element.Collect(true);
    Destroy(&element.Owner());
    Screen().SwitchPanelActivity("Main", false);
    world.Run(2);
    EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 140) << "coins in the air are not lost with the element";
}

TEST_F(Overlay, OtherRewardsAreCollectedOnTheSpot) {
    ShowReward("{base: Rewards/Coins, amountToAdd: 5, uiElement: Ui/Rewards/Reward}").Collect(false);
    ShowReward("{base: Rewards/Coins, amountToAdd: 7, uiElement: Ui/Rewards/Reward}").Collect(true);
    // Only the 7 is paid. With this plain element the flag decides about the payment, while the
    // coin element of the test above paid after `false` as well.
    EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 7);

    // The coin element is given a reward that has no counter to fly to, so it must pay at once,
    // without the world running on.
    RewardUIElementBase& withoutCounter = ShowReward("{type: NoAdsReward, uiElement: Ui/Rewards/CoinsReward}");
    withoutCounter.Collect(true);
    EXPECT_TRUE(AdvertisementManager::Instance().IsAdsDisabled());
    // All three report, including the one that was not paid.
    EXPECT_EQ(Reports.size(), 3u);
}

}  // namespace
}  // namespace knockabout
