/*
 * Plays through the shipped shops as a player would, from the menu and mostly by touches, with
 * videos, fights and restarts in between. SetCoins puts the balance exactly where a price needs
 * it, so a test can stand one coin short or leave nothing over. The results are read from the skin
 * handlers, the texts on screen and the skin_unlock events. Several tests restart or kill the game
 * halfway, to show that what was paid for is already saved.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"
#include "engine/content/asset_library.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/finish/fatality_controller.h"
#include "gameplay/levels/finish/level_finish_controller.h"
#include "gameplay/levels/level.h"
#include "metagame/resources/currencies.h"
#include "metagame/shop/buttons/shop_button_base.h"
#include "metagame/shop/sections/shop_section.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/shop/shop_screen_base.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_reward_so.h"
#include "playtest/game_view.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "support/playtest_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

/// The shipped shops, reached from the menu by touches.
struct Shopping : PlaytestFixture {
    static std::string WornSet() { return SetsSkinResourceHandler::Instance().UsedSkin(); }
    // Adds the difference, which is negative when the balance has to fall: going from 500 to 180
    // adds -320.
    static void SetCoins(int coins) { MainMoneyHandler::Instance().AddResource(coins - Coins()); }
    static ShopScreenBase& Shop() { return *Ref(ScreensManager::Instance().GetCurrentScreen<ShopScreenBase>()); }

    /// The timeline on the stage that is in use, if any.
    static std::string FatalityOnStage() {
        for (const auto* stage : App().GetScene().FindComponents<FatalityController>()) {
            const Timeline* timeline = stage->GetComponent<TimelinePlayer>()->GetTimeline();
            // A stage whose player has no timeline counts as not in use and is passed over. The
            // first one with a timeline decides the answer.
            if (timeline) return timeline->Name();
        }
        return "";
    }

    /// Those of the skins that every player starts with are left out.
    std::vector<std::string> Unlocks() const {
        // The parameters follow in the order asked for, so each text ends with the unlock type. It
        // is the type that `ends_with` tests, not the skin's name.
        auto events = Events("skin_unlock", {"skin_type", "skin_name", "unlock_type"});
        std::erase_if(events, [](const std::string& event) { return event.ends_with("default"); });
        return events;
    }
};

/// The handler of each kind of skin that the player can own; the fatalities' for any other.
SkinInventory& HandlerOf(const std::string& kind) {
    // Both kinds of set share one handler, so wearing a premium set replaces an ordinary one.
    if (kind == SkinTypes::Sets || kind == SkinTypes::PremiumSets) return SetsSkinResourceHandler::Instance();
    if (kind == SkinTypes::Hairs) return HairsSkinResourceHandler::Instance();
    if (kind == SkinTypes::Gloves) return GlovesSkinResourceHandler::Instance();
    if (kind == SkinTypes::Cloaks) return CloakSkinResourceHandler::Instance();
    return FatalitySkinResourceHandler::Instance();
}

TEST_F(Shopping, EverySkinOfThePlayersIsGotAndWornByTouches) {
    // What is worn over a set starts with the other kinds, so that a new set finds it listening.
    for (const std::string kind : {"hairs", "gloves", "cloaks"})
        EXPECT_EQ(App().Saves().Load(kind + "_used_skins_key", std::string()), "default") << kind;

    // Outfits that only the enemies wear, and the framework's sample kind, are not for sale.
    std::set<std::pair<std::string, std::string>> catalogue;
    // The list is taken from the asset files themselves, so a newly added skin is covered without
    // a change here.
    for (const std::string& file : App().Assets().Files()) {
        if (!file.starts_with("Resources/Skins/") || !file.ends_with(".asset")) continue;
        if (file.starts_with("Resources/Skins/Bosses/") || file.starts_with("Resources/Skins/Enemies/") ||
            file.starts_with("Resources/Skins/Examples/"))
            continue;
        auto& skin = dynamic_cast<ISkinReward&>(App().Assets().LoadFile(file));
        // Compares addresses: the handler has to know this very object, not just one with the same
        // id. A kind that HandlerOf does not list ends up with the fatalities and fails here.
        EXPECT_EQ(HandlerOf(skin.GetSkinType()).SkinForId(skin.Id()), &skin) << file << " is on no handler's list";
        catalogue.emplace(skin.GetSkinType(), skin.Id());
    }
    // Without a minimum, a search that found no files could leave two empty sets for the last
    // comparison, which would then pass.
    ASSERT_GE(catalogue.size(), 20u);

    std::set<std::pair<std::string, std::string>> worn;
    for (const char* entrance : {"SetsShop", "FatalityShop"}) {
        Tap(entrance);
        std::vector<std::string> tabs;
        for (const Target& target : Targets()) {
            if (target.Name.ends_with("Tab")) tabs.push_back(target.Name);
        }
        // The empty name gives the loop below one pass in which no tab is tapped.
        if (tabs.empty()) tabs.emplace_back();  // A shop of one section.

        for (const std::string& tab : tabs) {
            if (!tab.empty()) Tap(tab);
            auto& section = dynamic_cast<ShopSection&>(*Shop().CurrentSection());
            for (const auto& tile : section.CreatedButtons()) {
                SkinRewardSO& skin = tile->Skin();
                const SkinInventory& handler = HandlerOf(skin.GetSkinType());
                // One round may not be enough: a skin for two videos needs two, and a random
                // unlock may bring another skin first. The way is read again each time, and a skin
                // still not owned after ten rounds fails the check below.
                for (int tries = 0; tries < 10 && skin.CanCollect(); ++tries) {
                    const SkinProgressInfo way = skin.GetInfo();
                    if (way.Type == SkinGetType::MainCurrency) {
                        // Gives exactly the price, so a shop that wanted more than its tile's
                        // value would not sell.
                        SetCoins(way.Value);
                        Tap(skin.Id());
                    } else if (way.Type == SkinGetType::Ads) {
                        WatchVideo(skin.Id());
                    } else {
                        // Left to luck, or to the wins that fill the prize outfit.
                        SetCoins(100000);
                        Tap("UnlockRandom");
                        game.Until([] { return !IsInputBlocked(); }, "the search's end", 5);
                    }
                }
                // A skin won earlier by a random unlock is owned but may not be worn, while one
                // just got may already be on and needs no tap.
                if (!skin.IsUsed()) Tap(skin.Id());
                EXPECT_EQ(handler.UsedSkin(), skin.Id()) << tab << " " << skin.Id();
                if (handler.UsedSkin() == skin.Id()) worn.emplace(skin.GetSkinType(), skin.Id());
            }
        }
        Tap("Close");
        game.Until("screen", "MenuScreen", 2);
    }
    // Equality works both ways: a skin that no shop offers fails the test, and so does one on sale
    // that is missing from the catalogue.
    EXPECT_EQ(worn, catalogue);
}

TEST_F(Shopping, ASetIsRefusedOneCoinShortAndBoughtWithExactlyEnough) {
    SetCoins(104);
    Tap("SetsShop");
    // The video adds 75 to the 104 coins, which makes 179 against a price of 180.
    EXPECT_EQ(WatchVideo("GetMoney"), "get_money");
    Tap("cat");
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(Coins(), 179);
    EXPECT_EQ(WornSet(), "default");

    SetCoins(180);
    Tap("cat");
    EXPECT_EQ(WornSet(), "cat");
    // Once the set is owned, its price must be gone from the screen.
    EXPECT_FALSE(Shows("180"));

    // Changing between owned sets is free.
    Tap("default");
    EXPECT_EQ(WornSet(), "default");
    TapEach({"cat", "Close"});
    game.Until("screen", "MenuScreen", 2);

    game.Restart();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(WornSet(), "cat");
    // A single event, although the set was put on again after the default one: changing outfits is
    // not an unlock.
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock sets cat specific_currency"));
}

TEST_F(Shopping, TheCoinsOfAFewWinsBuyTheFirstSet) {
    // Stops as soon as the price is reached. If twelve fights do not earn 180 coins, the set is
    // not sold and the balance check below fails.
    for (int fights = 0; fights < 12 && Coins() < 180; ++fights) Player(game).Play(1);
    const int earned = Coins();
    TapEach({"SetsShop", "cat", "Close"});
    EXPECT_EQ(Coins(), earned - 180);

    // The conveyor takes taps again.
    Player(game).EnterFight();

    game.Restart();
    EXPECT_EQ(WornSet(), "cat");
    EXPECT_EQ(Coins(), earned - 180);
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock sets cat specific_currency"));
}

TEST_F(Shopping, OnlyWatchedVideosCountTowardsAPremiumSetAndTheShopThenOpensOnIt) {
    TapEach({"SetsShop", "PremiumTab"});
    // This video is closed early, so the count has to stay at 0/2.
    EXPECT_EQ(OpenVideo("knight"), "ad_skin_premium_sets_increase_progress");
    Tap("AdClose");
    EXPECT_TRUE(Shows("0/2"));
    WatchVideo("knight");
    EXPECT_TRUE(Shows("1/2"));
    EXPECT_EQ(WornSet(), "default");

    // The first of the two videos must survive the restart, because a single further one is
    // expected to win the set.
    game.Restart();
    TapEach({"SetsShop", "PremiumTab"});
    WatchVideo("knight");
    EXPECT_EQ(WornSet(), "knight");

    game.Restart();
    Tap("SetsShop");
    // No tab is tapped this time: the shop has to open on the section of the set that is worn.
    game.Until("targets", "knight", 2);
    EXPECT_TRUE(Shows("Premium"));
    EXPECT_EQ(WornSet(), "knight");
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock premium_sets knight specific_ads"));
}

TEST_F(Shopping, TheRandomUnlockGetsDearerAndAQuitDuringItsSearchLosesNothing) {
    // The first unlock costs 250 and leaves 349, one coin short of the next price of 350. The one
    // after that is 450, so the price climbs by 100.
    SetCoins(250 + 349);
    TapEach({"SetsShop", "LuckyTab", "bee"});
    EXPECT_EQ(WornSet(), "default");

    Tap("UnlockRandom");
    EXPECT_TRUE(IsInputBlocked());
    // The winner is not put on while the search is running; it is read only after input is free
    // again.
    EXPECT_EQ(WornSet(), "default");
    game.Until([] { return !IsInputBlocked(); }, "the search's end", 5);
    const std::string first = WornSet();
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock sets " + first + " random_currency"));

    Tap("UnlockRandom");
    EXPECT_TRUE(Shows("Not enough coins"));
    SetCoins(350);
    Tap("UnlockRandom");
    // Ends the game in the middle of the second search. The coins are already spent, so the skin
    // must already be saved as owned, though it has not been put on.
    game.KillAndRestart();

    TapEach({"SetsShop", "LuckyTab"});
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(WornSet(), first);
    // Two skins opened, with the first one still worn: the winner of the broken search was kept.
    EXPECT_EQ(Shop().CurrentSection()->OpenedButtonsCount(), 2);
    EXPECT_TRUE(Shows("Unlock random for 450"));
}

TEST_F(Shopping, CoinsForVideosRunOutUntilTheNextVisit) {
    Tap("SetsShop");
    for (int i = 0; i < 3; ++i) WatchVideo("GetMoney");
    // Three videos at 75 coins each, after which the offer is gone. Reopening the shop brings it
    // back, and the fourth video makes 300.
    EXPECT_EQ(Coins(), 225);
    EXPECT_FALSE(FindTarget("GetMoney"));

    TapEach({"Close", "SetsShop"});
    WatchVideo("GetMoney");
    EXPECT_EQ(Coins(), 300);
}

TEST_F(Shopping, ABoughtFatalityIsPreviewedAndThenFinishesABoss) {
    SetCoins(350);
    Tap("FatalityShop");
    game.Until("targets", "rocket", 2);
    const std::string first = FatalityOnStage();
    Tap("rocket");
    const std::string bought = FatalityOnStage();
    // A stage already plays something when the shop opens, so the purchase has to change the
    // timeline and not merely start one.
    EXPECT_NE(bought, first);
    Tap("Close");
    EXPECT_EQ(FatalityOnStage(), "");

    const std::vector<LevelPlace> levels = LevelPlaces();
    // Takes the first boss level in the list; the dereference relies on there being one.
    RestartAt(game, *std::ranges::find(levels, true, &LevelPlace::IsBoss));
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Unlocks(), ElementsAre("skin_unlock fatality rocket specific_currency"));

    Player player(game, {.HitsMeter = true});
    bool isWon = false;
    // A lost fight is tried again, up to twelve times in all. The finish that follows is only
    // worth checking after a win.
    for (int fights = 0; fights < 12 && !isWon; ++fights) {
        player.EnterFight();
        isWon = player.Fight().IsWon;
    }
    player.ReachFinishScreen();
    EXPECT_TRUE(
        CommonLevelsManager::Instance().GetCurrentLevel<Level>()->GetLevelFinishController().IsFatalityCompleted());
    // The fight has to end with the same timeline that the shop previewed.
    EXPECT_EQ(FatalityOnStage(), bought);
}

}  // namespace
}  // namespace knockabout
