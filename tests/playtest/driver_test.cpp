/*
 * Tests the playtest tools from two sides. The Driver tests that go through Drive start the built
 * program and judge it by exit status, output and errors, while the others run a Playtest in this
 * process and look at the game's state directly. The last test fights through the level catalogue
 * and compares the levels won with the order listed there.
 */
#include <gmock/gmock.h>

#include "framework/ui/screens/screens_manager.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "support/child_process.h"
#include "support/log_watch.h"

namespace knockabout {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Each call is a new process, so no game state is carried from one script to the next.
ProcessResult Drive(const std::string& script, const std::string& seed = "1") {
    return ChildProcess({BuiltProgram("playtest"), "--seed", seed, "-"}, script).Wait();
}

TEST(Driver, TellsAFailedLineFromABadOne) {
    // The second line is well formed but finds no target, which gives status 1; a line that cannot
    // be understood gives 2. The state is reported among the errors, and the empty output shows
    // that the third line was never run.
    const ProcessResult failed = Drive("wait 0.1\ntap Nothing\nstate");
    EXPECT_EQ(failed.Status, 1);
    EXPECT_THAT(failed.Errors, StartsWith("line 2: tap Nothing"));
    EXPECT_THAT(failed.Errors, HasSubstr(R"({"state":"Menu")"));
    EXPECT_EQ(failed.Output, "");

    EXPECT_EQ(Drive("until state Finish 0.5").Status, 1);
    for (const char* line : {"jump", "wait soon", "down 2 0", "until mood good", "up now"}) {
        EXPECT_EQ(Drive(line).Status, 2) << line;
    }
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameRunWhetherOrNotItIsWatched) {
    const TemporaryFolder shots;
    const auto script = [](const std::string& look) {
        // The look goes in at two places, once between screens and once during the fight, where a
        // disturbance would show in the final state.
        return fmt::format("monkey 5\n{0}\nplay 1\nfight\ndown 0.5 0.7\nmove 0.8 0.7\nwait 2\n{0}\nwait 2\nstate",
                           look);
    };
    const ProcessResult first = Drive(script(""));
    ASSERT_EQ(first.Status, 0) << first.Errors;
    // The watched run prints additional states along the way, so only the end of its output can
    // equal that of the first run.
    EXPECT_THAT(Drive(script("state\nshot " + (shots.Path() / "shot.png").string())).Output,
                testing::EndsWith(first.Output));
    // Another seed must change the result, or the equality above would prove nothing.
    EXPECT_NE(Drive(script(""), "2").Output, first.Output);
}

TEST(Driver, AMonkeyEndsOnceTheScreenItSentAwayHasGoneUnlessThatIsStuck) {
    PlaytestOptions options;
    options.Scene = "samples";
    Playtest game(options);
    game.Run("tap Rewards\nwait 2\ntap Close");
    ASSERT_TRUE(Targets().empty()) << "the screen is on its way out";
    // No time is left for tapping, yet the call still has to wait until the closing screen is
    // gone.
    Monkey(game, 0);
    EXPECT_THAT(game.State(), HasSubstr(R"("screen":"MonetizationUiScreen")"));
    EXPECT_FALSE(Targets().empty());

    // One that never goes is left as it is, for the caller to find.
    ScreenBase& stuck = *ScreensManager::Instance().GetCurrentScreen();
    stuck.SetManualControlHideCallback(true);
    ScreensManager::Instance().HideCurrentScreen([] {}, {.ShouldHideWithAnimation = false});
    Monkey(game, 0);
    EXPECT_TRUE(stuck.IsHiding());
    EXPECT_TRUE(Targets().empty());
}

TEST(WholeGame, TheCatalogueIsPlayedThroughAndComesRoundAgain) {
    const LogWatch log;
    Playtest game;
    const CommonLocationsSettings& catalogue = CommonLevelsManager::Instance().CurrentLocationsSettings();
    std::vector<std::string> expected;
    for (const auto* locations : {&catalogue.TutorialLocationInfos(), &catalogue.LocationInfos()}) {
        for (const CommonLocationInfo& location : *locations) {
            for (const CommonLevelInfo& level : location.LevelInfos) expected.push_back(level.Name);
        }
    }
    // After the last level comes the first one behind the tutorial. With 2 tutorial levels and 5
    // others, the eighth win must be the level at index 2.
    expected.push_back(expected[catalogue.TutorialLevelsCount()]);

    std::vector<std::string> won;
    // Lost fights are not recorded, so a level may take several tries. The limit of four fights
    // per expected win ends the loop for a player that keeps losing, and the comparison then
    // fails.
    for (std::size_t fights = 0; won.size() < expected.size() && fights < 4 * expected.size(); ++fights) {
        const FightResult result = Player(game).Play(1).front();
        if (result.IsWon) won.push_back(result.Level);
    }
    EXPECT_EQ(won, expected);
}

}  // namespace
}  // namespace knockabout
