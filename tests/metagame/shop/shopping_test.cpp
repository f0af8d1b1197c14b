#include <gmock/gmock.h>

#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/levels/finish/fatality_controller.h"
#include "metagame/resources/currencies.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/shop/shop_screen_base.h"
#include "metagame/skins/skin_handlers.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "services/analytics/analytics_manager.h"
#include "support/level_events.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped shops, reached from the menu by touches.
struct Shopping : testing::Test {
    ~Shopping() override { EXPECT_THAT(Game.Errors(), IsEmpty()); }

    static std::string WornSet() { return SetsSkinResourceHandler::Instance().UsedSkin(); }
    static void SetCoins(int coins) { MainMoneyHandler::Instance().AddResource(coins - Coins()); }
    static ShopScreenBase& Shop() { return *Ref(ScreensManager::Instance().GetCurrentScreen<ShopScreenBase>()); }

    static bool Shows(const std::string& words) {
        return std::ranges::any_of(App().GetScene().FindComponents<Text>(),
                                   [&](const Text* text) { return text->GetText() == words; });
    }

    /// The timeline on the stage that is in use, if any.
    static std::string FatalityOnStage() {
        for (const auto* stage : App().GetScene().FindComponents<FatalityController>()) {
            const Timeline* timeline = stage->GetComponent<TimelinePlayer>()->GetTimeline();
            if (timeline) return timeline->Name();
        }
        return "";
    }

    void Tap(std::initializer_list<const char*> targets) {
        for (const char* target : targets) Game.TapWhenReady(target, 10);
    }

    void OpenVideo(const char* target) {
        Game.Wait(1);  // The video loads.
        Tap({target});
        Game.Until("targets", "AdClose", 2);
    }

    void WatchVideo(const char* target) {
        OpenVideo(target);
        Game.Until([] { return !FindTarget("AdClose"); }, "the video's end", 10);
    }

    /// Those of the skins that every player starts with are left out.
    std::vector<std::string> Unlocks() const {
        AnalyticsManager::Instance().ForceSendAllEvents();
        auto events = SentEvents(Game.DataFolder(), "skin_unlock", {"skin_type", "skin_name", "unlock_type"});
        std::erase_if(events, [](const std::string& event) { return event.ends_with("default"); });
        return events;
    }

    Playtest Game;
};

TEST_F(Shopping, ASetIsRefusedOneCoinShortAndBoughtWithExactlyEnough) {
    SetCoins(104);
    Tap({"SetsShop"});
    WatchVideo("GetMoney");
    Tap({"cat"});
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(Coins(), 179);
    EXPECT_EQ(WornSet(), "default");

    SetCoins(180);
    Tap({"cat"});
    EXPECT_EQ(WornSet(), "cat");
    EXPECT_FALSE(Shows("180"));

    // Changing between owned sets is free.
    Tap({"default"});
    EXPECT_EQ(WornSet(), "default");
    Tap({"cat", "Close"});
    Game.Until("screen", "MenuScreen", 2);

    Game.Restart();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(WornSet(), "cat");
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock sets cat specific_currency"));
}

TEST_F(Shopping, TheCoinsOfAFewWinsBuyTheFirstSet) {
    for (int fights = 0; fights < 12 && Coins() < 180; ++fights) Player(Game).Play(1);
    const int earned = Coins();
    Tap({"SetsShop", "cat", "Close"});
    EXPECT_EQ(Coins(), earned - 180);

    // The conveyor takes taps again.
    Player(Game).EnterFight();
    EXPECT_EQ(WornSet(), "cat");
}

TEST_F(Shopping, OnlyWatchedVideosCountTowardsAPremiumSetAndTheShopThenOpensOnIt) {
    Tap({"SetsShop", "PremiumTab"});
    OpenVideo("knight");
    Tap({"AdClose"});
    EXPECT_TRUE(Shows("0/2"));
    WatchVideo("knight");
    EXPECT_TRUE(Shows("1/2"));
    EXPECT_EQ(WornSet(), "default");

    Game.Restart();
    Tap({"SetsShop", "PremiumTab"});
    WatchVideo("knight");
    EXPECT_EQ(WornSet(), "knight");

    Game.Restart();
    Tap({"SetsShop"});
    Game.Until("targets", "knight", 2);
    EXPECT_TRUE(Shows("Premium"));
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock premium_sets knight specific_ads"));
}

TEST_F(Shopping, TheRandomUnlockGetsDearerAndAQuitDuringItsSearchLosesNothing) {
    SetCoins(250 + 349);
    Tap({"SetsShop", "LuckyTab", "bee"});
    EXPECT_EQ(WornSet(), "default");

    Tap({"UnlockRandom"});
    Game.Wait(1);
    EXPECT_TRUE(IsInputBlocked());
    EXPECT_EQ(WornSet(), "default");
    Game.Until([] { return !IsInputBlocked(); }, "the search's end", 5);
    const std::string first = WornSet();
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock sets " + first + " random_currency"));

    Tap({"UnlockRandom"});
    EXPECT_TRUE(Shows("Not enough coins"));
    SetCoins(350);
    Tap({"UnlockRandom"});
    Game.KillAndRestart();

    Tap({"SetsShop", "LuckyTab"});
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(WornSet(), first);
    EXPECT_EQ(Shop().CurrentSection()->OpenedButtonsCount(), 2);
    EXPECT_TRUE(Shows("Unlock random for 450"));
}

TEST_F(Shopping, CoinsForVideosRunOutUntilTheNextVisit) {
    Tap({"SetsShop"});
    for (int i = 0; i < 3; ++i) WatchVideo("GetMoney");
    EXPECT_EQ(Coins(), 225);
    EXPECT_FALSE(FindTarget("GetMoney"));

    Tap({"Close", "SetsShop"});
    WatchVideo("GetMoney");
    EXPECT_EQ(Coins(), 300);
}

TEST_F(Shopping, ABoughtFatalityIsPreviewedAndThenFinishesABoss) {
    SetCoins(350);
    Tap({"FatalityShop"});
    Game.Until("targets", "rocket", 2);
    const std::string first = FatalityOnStage();
    Tap({"rocket"});
    const std::string bought = FatalityOnStage();
    EXPECT_NE(bought, first);
    Tap({"Close"});
    EXPECT_EQ(FatalityOnStage(), "");

    const std::vector<LevelPlace> levels = LevelPlaces();
    RestartAt(Game, *std::ranges::find(levels, true, &LevelPlace::IsBoss));
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock fatality rocket specific_currency"));

    Player player(Game, {.HitsMeter = true});
    bool isWon = false;
    for (int fights = 0; fights < 12 && !isWon; ++fights) {
        player.EnterFight();
        isWon = player.Fight().IsWon;
    }
    player.ReachFinishScreen();
    EXPECT_EQ(FatalityOnStage(), bought);
}

}  // namespace
}  // namespace knockabout
