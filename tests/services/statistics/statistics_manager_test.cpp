/*
 * Checks what the statistics manager keeps over a kill, how it reads damaged counters and when a
 * new level result replaces an old one. The last test starts from a save that has only location
 * and level indices and expects a list of completed levels made from them. Values are written to
 * the save store before the manager is first asked, since that is when it reads them.
 */
#include "services/statistics/statistics_manager.h"

#include <cmath>
#include <limits>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/storage/save_store.h"
#include "framework/ui/texts_settings.h"
#include "gameplay/levels/common_levels_manager.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

// Looked up at each call, so that no test holds a reference to the manager across world.Kill().
StatisticsManager& Statistics() {
    return StatisticsManager::Instance();
}

TEST(Statistics, StartEmptyAndSurviveAKill) {
    TestWorld world;
    EXPECT_EQ(Statistics().LastStartedLevelInfo(), LastCommonLevelSavedProgressInfo::Empty);
    EXPECT_EQ(Statistics().PlayerName(), "Player");

    const CurrentLevelAnalyticsInfo level{7, "docks3", 12, "hard", 2, true, "boss", "classic", 0.5f, true, 31, "win"};
    std::vector<std::string> announced;
    Statistics().OnPlayerNameChanged.Add([&] { announced.push_back(Statistics().PlayerName()); });
    Statistics().SetPlayerName("Bolt");
    Statistics().SetCompletedLevelsCount(3);
    Statistics().SetCompletedBonusLevelsCount(2);
    Statistics().SetLastLevelAnalyticsInfo(level);
    Statistics().SaveLevelProgress("Docks3", CommonLevelSaveInfo::CompletedDefault);
    world.Kill();

    EXPECT_THAT(announced, testing::ElementsAre("Bolt"));
    // The 3 levels and 2 bonus levels set above.
    EXPECT_EQ(Statistics().FullCompletedLevelsCount(), 5);
    EXPECT_EQ(Statistics().LastLevelAnalyticsInfo(), level);
    EXPECT_TRUE(Statistics().IsLevelComplete("Docks3"));
    EXPECT_TRUE(App().Saves().HasKey("current_Level_Analytics_Info"));
}

TEST(Statistics, ADamagedCounterReadsAsTheNearestCountAndIsToldOnce) {
    // Numbers out of range go to the nearer end, 12.5 loses its fraction, and text or NaN reads as
    // 0.
    const std::tuple<std::string_view, Json, int> cases[] = {
        {"completed_levels_count", -5, 0},
        {"completed_levels_count", 1e12, StatisticsManager::CounterLimit},
        {"completed_levels_count", Json(std::numeric_limits<std::int64_t>::max()), StatisticsManager::CounterLimit},
        {"completed_levels_count", 12.5, 12},
        {"completed_levels_count", "many", 0},
        {"completed_levels_count", Json(std::nan("")), 0},
        {"current_location_index", -1, 0},
    };
    for (const auto& [key, saved, kept] : cases) {
        TestWorld world;
        App().Saves().Save(key, saved);
        // Makes the manager read the damaged value from the save.
        world.Kill();
        // Both getters have the same signature, so one member pointer can stand for either.
        const auto read = key == "completed_levels_count" ? &StatisticsManager::CompletedLevelsCount
                                                          : &StatisticsManager::CurrentLocationIndex;
        EXPECT_EQ((Statistics().*read)(), kept) << saved.Dump();
        // The second read must give the same count without adding another message.
        EXPECT_EQ((Statistics().*read)(), kept) << saved.Dump();
        const std::vector<std::string> messages = world.TakeMessages();
        // Has to stop the test on failure, because the next line reads messages[0].
        ASSERT_EQ(messages.size(), 1) << saved.Dump();
        EXPECT_THAT(messages[0], testing::HasSubstr(fmt::format("{} in the default save file is damaged", key)));
    }
}

TEST(Statistics, ACompletedLevelGivesWayOnlyToMoreProgress) {
    TestWorld world;
    // The last number differs in each attempt, so comparing whole records tells which one is
    // stored. Until a level is completed any result replaces the last, even 0.4 after 0.8. After
    // the completed 1, both 0.5 and an equal 1 are refused, while 1.2 is taken although it is not
    // marked completed.
    const struct {
        CommonLevelSaveInfo Result;
        bool IsKept;
    } attempts[] = {{{0.8f, false, 1}, true}, {{0.4f, false, 2}, true}, {{1, true, 3}, true},
                    {{0.5f, true, 4}, false}, {{1, true, 5}, false},    {{1.2f, false, 6}, true}};
    for (const auto& [result, isKept] : attempts) {
        Statistics().SaveLevelProgress("Docks3", result);
        EXPECT_EQ(Statistics().ProgressForLevel("Docks3") == result, isKept) << result.Time;
    }
}

TEST(Statistics, AnOlderSaveHasTheLevelsBeforeItsIndicesCompleted) {
    // Levels a and b are in the tutorial location, c, d and e in the next. For {1, 2} all of
    // location 0 and two levels of location 1 are completed: abcd. A level of 99 ends at e,
    // location -5 counts as 0, and a location past the end completes everything.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, ""}, {1, 2, "abcd"}, {1, 99, "abcde"}, {-5, 2, "ab"}, {2'000'000'000, 0, "abcde"}};
    for (const auto& [location, level, expected] : cases) {
        TestWorld world;
        for (const char name : std::string("abcde")) world.AddFile(fmt::format("{}.template", name), "{}");
        // Doubled braces are literal ones in a fmt string, so 'a' gives {name: a,
        // levelTemplateAsset: a}.
        const auto entry = [](char name) { return fmt::format("{{name: {0}, levelTemplateAsset: {0}}}", name); };
        world.AddFile("Templates/CommonLevelsManager.template",
                      fmt::format("CommonLevelsManager: {{currentLocationsSettings: {{"
                                  "tutorialLocationInfos: [{{levelInfos: [{}, {}]}}], "
                                  "locationInfos: [{{levelInfos: [{}, {}, {}]}}]}}}}",
                                  entry('a'), entry('b'), entry('c'), entry('d'), entry('e')));
        // Both indices must be saved before the levels manager is created, as its creation turns
        // them into progress.
        App().Saves().Save("current_location_index", location);
        App().Saves().Save("current_location_level_index", level);
        CommonLevelsManager::Instance().DummyCall();

        std::string completed = "abcde";
        std::erase_if(completed, [](char name) { return !Statistics().IsLevelComplete({name}); });
        EXPECT_EQ(completed, expected) << location << " " << level;
        // Holds for {0, 0} too: progress is saved even when no level was completed.
        EXPECT_TRUE(App().Saves().HasKey("common_levels_progress"));
    }
}

}  // namespace

}  // namespace knockabout
