#include "services/statistics/statistics_manager.h"

#include <gmock/gmock.h>

#include "engine/storage/save_store.h"
#include "framework/core/states/game_container.h"
#include "framework/ui/texts_settings.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

StatisticsManager& Statistics() {
    return StatisticsManager::Instance();
}

TEST(Statistics, StartEmptyAndSurviveAKill) {
    TestWorld world;
    EXPECT_EQ(Statistics().LastStartedLevelInfo(), LastCommonLevelSavedProgressInfo::Empty);
    EXPECT_EQ(Statistics().PlayerName(), GameContainer::Instance().GetTextsSettings().PlayerDefaultName);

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
    EXPECT_EQ(Statistics().FullCompletedLevelsCount(), 5);
    EXPECT_EQ(Statistics().LastLevelAnalyticsInfo(), level);
    EXPECT_TRUE(Statistics().IsLevelComplete("Docks3"));
    EXPECT_TRUE(App().Saves().HasKey("current_Level_Analytics_Info"));
}

TEST(Statistics, ACompletedLevelGivesWayOnlyToMoreProgress) {
    TestWorld world;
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

}  // namespace

}  // namespace knockabout
