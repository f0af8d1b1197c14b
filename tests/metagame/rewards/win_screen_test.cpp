/*
 * Tests what a win brings: coins by the length of the fight, and progress towards an outfit that
 * can be completed and taken with videos. `WinScreen` plays the whole game, either fighting by
 * touch or killing the enemy at once, and follows the player from the fight to the menu. `SkinBar`
 * puts only the progress bar on a bare screen. Rewards are saved at the win and shown later, so
 * several tests compare the stored values with the texts on screen.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/time/game_time.h"
#include "engine/ui/image.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level.h"
#include "gameplay/screens/ui_progress_skin_info.h"
#include "metagame/rewards/progress_skin/progress_skin_ui_controller.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/rewards/win/win_reward_settings.h"
#include "metagame/skins/skin_handlers.h"
#include "playtest/player.h"
#include "services/rate/rate_manager.h"
#include "support/playtest_fixture.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

ISkinReward& Outfit(const std::string& id) {
    return *Ref(SetsSkinResourceHandler::Instance().SkinForId(id));
}
int Progress(const std::string& id) {
    return Outfit(id).GetSkinProgressInfo(SkinGetType::PercentProgress).Value;
}
void AddProgress(const std::string& id, int amount) {
    // Adds to the percentage the outfit already has; the stored value may go past 100.
    Outfit(id).Collect({amount, SkinGetType::PercentProgress, ""}, false);
}

TEST(WinRewards, ALongerFightPaysMore) {
    TestWorld world;
    const auto& settings = world.Make<WinRewardSettings>(R"(
type: WinRewardSettings
infos: [{playTime: 10, rewardValue: 50}, {playTime: 30, rewardValue: 1}, {playTime: 30, rewardValue: 100}])");
    // The last row whose time has been reached decides, so 29 seconds still pay 50, and of the two
    // rows at 30 the later one wins. A fight shorter than the first row gets that row's pay.
    for (const auto& [seconds, pay] : {std::pair{5, 50}, {29, 50}, {30, 100}, {300, 100}})
        EXPECT_EQ(settings.GetReward(seconds).RewardValue, pay) << seconds << " s";

    EXPECT_THAT(world.Refusal("{type: WinRewardSettings, infos: []}", ".asset"), HasSubstr("infos"));
    // Only falling times are refused; equal ones are accepted above.
    EXPECT_THAT(world.Refusal("{type: WinRewardSettings, infos: [{playTime: 9}, {playTime: 1}]}", ".asset"),
                HasSubstr("must rise"));
}

struct WinScreen : PlaytestFixture {
    /// Fights until a level is won, and stops as the win screen appears. Returns what that win should pay.
    int WinByTouch() {
        Player player(game);
        // A fight by touch can be lost, so it is tried again, up to 20 times.
        for (int tries = 0; tries < 20; ++tries) {
            player.EnterFight();
            // Read while the fight that just ended is still the player's current one, before going
            // on to the finish screen.
            const bool isWon = player.Fight().IsWon;
            player.ReachFinishScreen();
            if (isWon) break;
        }
        return GameManager::Instance().GetWinRewardSettings().Reward().RewardValue;
    }

    static void KillTheEnemy() {
        // Ends the fight through the enemy's health, so the game itself still has to notice the
        // win and handle it.
        CommonLevelsManager::Instance()
            .GetCurrentLevel<Level>()
            ->GetCharacter(CharacterTeam::Enemy)
            ->GetHealthComponent()
            .ForceKill();
    }

    void WinAtOnce() {
        Player(game).EnterFight();
        KillTheEnemy();
        Player(game).ReachFinishScreen();
    }
};

TEST_F(WinScreen, FourWinsEarnCoinsAndAnOutfitThatIsStillWornAfterARestart) {
    int earned = 0;
    const char* shown = "0%";
    for (const char* percent : {"25%", "50%", "75%", "100%"}) {
        const int pay = WinByTouch();
        // Long enough for the screen to be there, but too short for the counters to start: the
        // balance is already new while the texts show the old values.
        game.Wait(0.1f);
        EXPECT_EQ(Coins(), earned + pay) << "paid at once";
        EXPECT_THAT(TextsIn("Coins"), ElementsAre(std::to_string(earned))) << "but not yet shown";
        // `std::exchange` yields the percentage of the round before and stores this round's for
        // the next one: "0%" is expected first, then "25%".
        EXPECT_THAT(TextsIn("Percent"), ElementsAre(std::exchange(shown, percent))) << "nor filled";
        earned += pay;
        game.Wait(1.5f);
        EXPECT_THAT(TextsIn("Pay"), ElementsAre(fmt::format("+{}", pay)));
        EXPECT_THAT(TextsIn("Coins"), ElementsAre(std::to_string(earned)));
        EXPECT_THAT(TextsIn("Percent"), ElementsAre(percent));
    }
    // A full outfit needs a decision, so the way on is missing until it is taken or turned down.
    EXPECT_FALSE(FindTarget("Next")) << "a full outfit cannot be walked past";
    EXPECT_EQ(Outfit("ninja").CurrentSkinState(), SkinState::Locked);

    EXPECT_EQ(OpenVideo("Get"), "add_skin_screen");
    game.Until([] { return Outfit("ninja").IsUsed(); }, "the outfit");
    game.TapWhenReady("Get", 2);
    game.Until("state", "Menu", 1.5f);  // Too soon for a second video to have played.

    game.Restart();
    // Exactly one unlock is logged, although Get was tapped twice and the game restarted.
    EXPECT_THAT(Events("skin_", {"skin_name", "unlock_type"}), ElementsAre("skin_unlock ninja percent_progress"));
    EXPECT_EQ(Coins(), earned);
    EXPECT_EQ(Outfit("ninja").CurrentSkinState(), SkinState::Used);
    // An outfit that is owned is no longer offered, so the progress goes to another one.
    EXPECT_NE(SetsSkinResourceHandler::Instance().GetProgressSkin()->Id(), "ninja");
}

TEST_F(WinScreen, AWinIsSavedWholeInTheFrameOfTheKillAndPaidOnce) {
    Player(game).EnterFight();
    // Noted before the win, since the outfit on offer may be a different one later.
    const std::string prize = SetsSkinResourceHandler::Instance().GetProgressSkin()->Id();
    KillTheEnemy();
    const int pay = GameManager::Instance().GetWinRewardSettings().Reward().RewardValue;
    // The single frame the game gets between the enemy's death and its own end. Coins, level and
    // progress must all be saved within it.
    game.Step();
    game.KillAndRestart();
    EXPECT_EQ(CompletedLevels(), 1);
    EXPECT_EQ(Coins(), pay);
    EXPECT_EQ(Progress(prize), 25);

    // The next win pays for itself only.
    WinAtOnce();
    game.Wait(3);
    EXPECT_EQ(Coins(), pay + GameManager::Instance().GetWinRewardSettings().Reward().RewardValue);
    EXPECT_EQ(Progress(prize), 50);
}

TEST_F(WinScreen, AQuickPlayerIsInTheNextFightWithinTenSeconds) {
    // The first win brings this to 75 and the second to 100, so only the second screen has the
    // popup in the player's way.
    AddProgress("ninja", 50);
    for (const char* screen : {"plain", "with the outfit's popup"}) {
        WinAtOnce();
        const double start = App().Time().RealNow();
        Player(game).EnterFight();
        EXPECT_LT(App().Time().RealNow() - start, 10) << screen;
    }
}

TEST_F(WinScreen, VideosFillTheOutfitAndThenBuyIt) {
    AddProgress("ninja", 40);
    WinAtOnce();
    // The win makes it 40 + 25 = 65, and each video adds 25 more. The stored value runs on to 115,
    // while the bar stops at 100%.
    for (const int expected : {90, 115}) {
        EXPECT_EQ(WatchVideo("AddProgress"), "add_skin_progress_screen");
        game.Wait(2);
        EXPECT_EQ(Progress("ninja"), expected);
    }
    EXPECT_THAT(TextsIn("Percent"), ElementsAre("100%"));
    EXPECT_FALSE(FindTarget("AddProgress"));

    EXPECT_EQ(WatchVideo("TakeSkin"), "add_skin_screen");
    game.Until("state", "Menu", 8);
    EXPECT_EQ(Outfit("ninja").CurrentSkinState(), SkinState::Used);
}

TEST_F(WinScreen, AnOutfitThatIsTurnedDownStartsOverAndNoRatingInterruptsIt) {
    RateManager::Instance().SetShowsCount(1);  // Asked once, long ago: it is time to ask again.
    // With the 25 of the next win the outfit is full, so its popup is due at the same time as the
    // rating.
    AddProgress("ninja", 75);
    WinAtOnce();
    game.Until("targets", "Get", 5);
    EXPECT_THAT(PopupNames(), ElementsAre("ProgressSkinScreen"));

    // The video for the outfit cannot play now, so Get gives nothing, and the player has to leave
    // by Skip.
    GoOffline();
    game.Tap("Get");
    game.Wait(6);
    game.Tap("Skip");
    game.Until("state", "Menu", 2);
    EXPECT_EQ(Outfit("ninja").CurrentSkinState(), SkinState::Locked) << "a video that failed gives nothing";
    // Turning the outfit down costs its whole progress, not just the last win's share.
    EXPECT_EQ(Progress("ninja"), 0);

    // At 25 percent there is no outfit to offer, and the rating that was held back may now appear.
    WinAtOnce();
    EXPECT_THAT(PopupNames(), testing::Contains("RatePopup"));
}

// Collecting each outfit takes it off the offer, so the loop ends when no outfit is left and the
// handler returns null.
TEST_F(WinScreen, WithEveryOutfitWonItOnlyPays) {
    while (RewardSO* outfit = SetsSkinResourceHandler::Instance().GetProgressSkin()) outfit->Collect();
    WinAtOnce();
    game.Wait(3);
    EXPECT_GT(Coins(), 0);
    EXPECT_FALSE(FindTarget("AddProgress") || FindTarget("TakeSkin"));
    game.Tap("Next");
    game.Until("state", "Menu", 2);
}

struct SkinBar : ScreensFixture {
    // Joins the base show info with the outfit to fill, so that a single object passed to
    // `ShowScreen` carries both.
    struct Info : ScreenBaseShowInfo, IUiProgressSkinInfo {};

    /// Shows a screen whose bar fills the outfit, with no popup to offer it in.
    ProgressSkinUiController& ShowBar() {
        Info info;
        info.Reward = &Outfit("ninja");
        Screens().ShowScreen(&MakeScreen(R"(
base: Ui/Kit/Screen
PlainScreen: {controlElements: [SkinProgress, Offers]}
children: [{template: Ui/Rewards/SkinProgress, ProgressSkinUiController: {progressSkinScreen: ~}}])"),
                             info);
        return Get<ProgressSkinUiController>("SkinProgress");
    }
};

TEST_F(SkinBar, WithoutAPopupAFullBarReportsAndIsDroppedWithItsScreen) {
    // Showing the screen fills the bar from 90, so it is full without a video. The button to take
    // the outfit only comes once the filling is over.
    AddProgress("ninja", 90);
    ShowBar();

    world.Run(1);
    EXPECT_THAT(Targets(), IsEmpty());
    world.Run(2);
    EXPECT_THAT(Targets(), ElementsAre("TakeSkin"));
    EXPECT_EQ(Get<Image>("Outfit").GetSprite(), Outfit("ninja").GetSprite());

    // The screen goes without the outfit having been taken, which counts as turning it down: the
    // progress is lost and the outfit stays locked.
    Screens().HideCurrentScreen({});
    EXPECT_EQ(Progress("ninja"), 0);
    EXPECT_EQ(Outfit("ninja").CurrentSkinState(), SkinState::Locked);
}

TEST_F(SkinBar, SkippingTwiceBlocksInputOnlyUntilTheScreenHides) {
    ProgressSkinUiController& bar = ShowBar();
    bar.SkipButtonClicked();
    // The second click must not add a block of its own that the hiding of the screen would leave
    // behind.
    bar.SkipButtonClicked();
    EXPECT_TRUE(Screens().IsUiBlocked());

    Screens().HideCurrentScreen({});
    world.Run(1);
    EXPECT_FALSE(Screens().IsUiBlocked());
}

}  // namespace
}  // namespace knockabout
