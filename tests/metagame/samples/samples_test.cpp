/*
 * Drives the sample screens by tapping named targets, then checks the coins, the popups and the
 * screen that is left. A test starts on the menu, opens a sample by its target and reads the
 * outcome through the fixture's helpers or straight from the game's components. Expected balances
 * are mostly absolute, so they rely on a run that starts with no coins and on the order of the
 * taps before them.
 */
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "gameplay/camera/camera_controller.h"
#include "metagame/rewards/choose/choose_reward_panel.h"
#include "services/consent/privacy_policy_manager.h"
#include "services/rate/rate_manager.h"
#include "support/playtest_fixture.h"
#include "support/read_only_disk.h"

namespace knockabout {
namespace {

using Samples = SamplesFixture;

// Must match what the samples pay; the choice test also spells both amounts out in the texts "Get
// 150" and "Take 30".
constexpr int BigReward = 150;
constexpr int SmallReward = 30;

// `at` makes a missing component throw at this point, before there is anything to dereference.
template <class T>
T& TheOnly() {
    return *App().GetScene().FindComponents<T>().at(0);
}

TEST_F(Samples, OneVisitTakesInEverySample) {
    // A tour begins with the menu target that opens a sample and ends with the tap that must bring
    // the menu back.
    const std::vector<std::string> tours[] = {
        {"Idle", "Close"},
        {"Missions", "Close"},
        {"ChestRoom", "Chest1", "Chest5", "Chest9", "Skip"},
        {"Choose", "Default", "Close"},
        {"Progress", "Increase", "Close"},
        {"Rewards", "OneButton", "Claim", "Close"},
        {"Privacy", "Check", "Agree", "Accept"},
    };
    // Counted before the first tour, so a sample that leaves a target behind or takes one of the
    // menu's away shows up as a different number.
    const std::size_t menuTargets = Targets().size();
    for (const auto& tour : tours) {
        for (const std::string& target : tour) Tap(target);
        // Asserts rather than expects, because the next tour would otherwise tap its way through
        // the wrong screen.
        ASSERT_EQ(ScreenName(), "MonetizationUiScreen") << tour.front();
        ASSERT_EQ(Targets().size(), menuTargets) << tour.front();
    }
}

TEST_F(Samples, TheFreeRewardEndsTheChoiceButTheVideoLeavesItOpen) {
    Tap("Choose");
    EXPECT_THAT(TextsIn("Choice"), testing::ElementsAre("Get 150", "Take 30"));
    Tap("Default");
    EXPECT_EQ(Coins(), SmallReward);
    EXPECT_FALSE(FindTarget("Default") || FindTarget("Special"));
    Tap("Close");

    Tap("Choose");
    EXPECT_EQ(WatchVideo("Special"), "choose_reward");
    // The 30 from the first visit is still there, so the video brings the balance to 180, and the
    // free reward then to 210.
    EXPECT_EQ(Coins(), SmallReward + BigReward);
    EXPECT_FALSE(FindTarget("Special"));
    Tap("Default");
    EXPECT_EQ(Coins(), 2 * SmallReward + BigReward);
}

TEST_F(Samples, AFailedVideoLeavesTheChoiceAsItWas) {
    GoOffline();
    Tap("Choose");
    Tap("Special");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(FindTarget("Default") && FindTarget("Special"));
}

TEST_F(Samples, ASimulatedSpecialClickReleasesBothButtonsAndStillPays) {
    Tap("Choose");
    auto& panel = TheOnly<ChooseRewardPanelBase>();
    std::vector<std::string> heard;
    panel.OnRewardClaimed.Add(
        [&](bool isSpecial) { heard.push_back(isSpecial ? "claimed special" : "claimed default"); });
    panel.OnSpecialClaimed.Add([&] { heard.push_back("special"); });
    panel.SimulateSpecialClick();
    // Sent before any time has passed since the special click. Had it counted, the balance would
    // be 180 and "claimed default" would be heard.
    panel.SimulateDefaultClick();
    game.Wait(6);
    EXPECT_EQ(Coins(), BigReward);
    // The order matters too: the general event comes before the special one.
    EXPECT_THAT(heard, testing::ElementsAre("claimed special", "special"));
}

TEST_F(Samples, EachRewardPopupPaysOnceForTheButtonThatClosesIt) {
    // The first row is repeated to show that a popup pays again when it is opened again.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"OneButton", "Claim", BigReward},  {"OneButton", "Claim", BigReward}, {"TwoButtons", "Skip", 0},
        {"TwoButtons", "Claim", BigReward}, {"WithChoice", "Close", 0},        {"WithChoice", "Default", SmallReward},
    };
    Tap("Rewards");
    for (const auto& [popup, button, pay] : cases) {
        // The balance carries over from row to row, so only the difference is compared. After
        // three rows it is 300, and the fourth must raise it by 150.
        const int before = Coins();
        Tap(popup);
        Tap(button);
        EXPECT_EQ(Coins() - before, pay) << popup << " " << button;
        EXPECT_THAT(PopupNames(), testing::IsEmpty());
    }
    Tap("Close");
    EXPECT_EQ(ScreenName(), "MonetizationUiScreen");
}

TEST_F(Samples, TheProgressBarPaysEachStepOnceAcrossARestartAndStartsOverWhenFull) {
    Tap("Progress");
    Tap("Increase");
    Tap("Reset");
    Tap("Increase");
    Tap("Increase");
    // The totals fit a step that pays ten times its number: 10 + 20 = 30, with nothing for
    // repeating the first step after the reset.
    EXPECT_EQ(Coins(), 30);

    game.Restart();
    Tap("Progress");
    // Starts at the third step, so the bar's position has to survive the restart as well as the
    // coins: 30 + 30 + 40 + 50 = 150.
    for (int step = 3; step <= 5; ++step) Tap("Increase");
    EXPECT_EQ(Coins(), 150);
    Tap("Increase");
    // The full bar begins again at its first step, which now pays its 10 once more.
    EXPECT_EQ(Coins(), 160);
}

TEST_F(Samples, ConsentIsAskedOnceAndAgainAfterTheDataIsDeleted) {
    TapEach({"Privacy", "Check", "Agree", "Accept"});
    EXPECT_EQ(ScreenName(), "MonetizationUiScreen");
    TapEach({"Privacy", "Check"});
    EXPECT_EQ(ScreenName(), "MonetizationUiScreen");
    EXPECT_EQ(PrivacyPolicyManager::Instance().OnAccepted.Count(), 0);

    TapEach({"Privacy", "RemoveData", "Check"});
    EXPECT_THAT(PopupNames(), testing::ElementsAre("PrivacyPolicyPopup"));
}

TEST_F(Samples, DataThatTheDiskWillNotDeleteIsToldOfAndStillShown) {
    TapEach({"Rewards", "OneButton", "Claim", "Close", "Privacy"});
    // What the disk has: a refused deletion leaves the game showing that, and a write still on its way would be lost
    // to the read-only disk first.
    App().Saves().Flush();
    {
        // Lives only to the end of these braces, so the restart below runs after it is gone.
        const ReadOnlyDisk readOnly(game.DataFolder());
        Tap("RemoveData");
        EXPECT_TRUE(Shows("Your data could not be deleted."));
        EXPECT_EQ(Coins(), BigReward);
    }
    game.Restart();
    EXPECT_EQ(Coins(), BigReward);
}

TEST_F(Samples, TheMenusOwnButtonsMoveTheCameraBuzzAndRateTheGame) {
    const auto& rig = TheOnly<CameraController>();
    Tap("CameraSide");
    EXPECT_EQ(rig.CurrentCameraInfo()->Type, "Side");
    game.Wait(2);
    // Taken after the wait, so that movement left over from the change of camera is not mistaken
    // for the shake.
    const Vector3 rest = rig.Position();
    game.Tap("CameraShake");
    EXPECT_GT(glm::distance(rig.Position(), rest), 0.001f);

    // A reference to the live history: the two taps below lengthen it, and `before` is the index
    // of the first new entry.
    const auto& buzzes = App().GetDevice().GetVibrator().History();
    const std::size_t before = buzzes.size();
    EXPECT_THAT(TextsIn("Heavy"), testing::ElementsAre("Heavy"));
    Tap("Heavy");
    Tap("Failure");
    ASSERT_EQ(buzzes.size(), before + 2);
    EXPECT_NE(buzzes[before], buzzes[before + 1]);

    Tap("Rate");
    EXPECT_TRUE(RateManager::Instance().IsGameRated());
}

}  // namespace
}  // namespace knockabout
