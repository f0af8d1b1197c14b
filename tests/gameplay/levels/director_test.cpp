/*
 * Checks which level comes next, how progress is saved and what is reported, using a tiny
 * catalogue whose entries share one bare level. Start creates and starts a level, and Play also
 * steps once and finishes it, which moves the saved progress on after a win and leaves it in place
 * after a loss. World.Restart begins the game again over the same saved progress. The Catalogue
 * tests at the end check lists of levels by themselves, including the shipped one.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"
#include "services/statistics/statistics_manager.h"
#include "support/sent_events.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

/// The director over a catalogue of levels without fighters. Links go through the build's table, so the fixture
/// stands in for a file that exists.
struct Director : testing::Test {
    Director() {
        World.AddFile("Levels/Fight.template", "CommonLevel: {}");
        UseCatalogue(false);
    }

    // The empty second location must be passed over, and the fog belongs to A1 and A2 alone. The
    // bonus test calls this again and then restarts the world, so that the new text is the one in
    // use.
    void UseCatalogue(bool countsBonusApart) {
        World.AddFile("Templates/CommonLevelsManager.template", R"(
CommonLevelsManager:
  useAnotherCounterForBonusLevel: )" + std::string(countsBonusApart ? "true" : "false") +
                                                                    R"(
  currentLocationsSettings:
    tutorialLocationInfos:
      - levelInfos: [{name: T1, levelTemplateAsset: Levels/Fight}]
    locationInfos:
      - levelInfos: [{name: A1, levelTemplateAsset: Levels/Fight}, {name: A2, levelTemplateAsset: Levels/Fight}]
        fogConfiguration: {isFog: true}
      - levelInfos: []
      - levelInfos: [{name: B1, levelTemplateAsset: Levels/Fight}])");
    }

    // Looked up afresh at each call, so that no test keeps a manager from before World.Restart.
    static CommonLevelsManager& Levels() { return CommonLevelsManager::Instance(); }
    static StatisticsManager& Statistics() { return StatisticsManager::Instance(); }

    std::string Start() {
        Levels().CreateLevel();
        Levels().StartLevel();
        return Levels().CurrentLevelInfo()->Name;
    }

    std::string Play(bool isWin) {
        const std::string name = Start();
        World.Step();
        Levels().CurrentLevel()->FinishLevel(isWin);
        return name;
    }

    TestWorld World;
};

TEST_F(Director, TheTutorialIsPlayedOnceAndTheMainLocationsGoRound) {
    std::string road;
    for (int level = 0; level < 8; ++level) {
        const std::string name = Play(true);
        const CurrentLevelAnalyticsInfo& record = Levels().CurrentLevelAnalytics();
        road += fmt::format("{}#{}/{} ", name, record.LevelNumber, record.LevelLoop);
        EXPECT_EQ(App().Rendering().GetEnvironment().Fog.IsFog, name[0] == 'A');
        // Restarting after B1, the last main level, shows that the turn back to A1 comes from
        // saved progress.
        if (level == 3) World.Restart();
    }
    // The number is the place in the catalogue and the loop counts rounds of the main locations.
    // The fifth level is A1 again, so it has number 2 and loop 2, and T1 does not return.
    EXPECT_EQ(road, "T1#1/1 A1#2/1 A2#3/1 B1#4/1 A1#2/2 A2#3/2 B1#4/2 A1#2/3 ");
}

TEST_F(Director, LosingReplaysTheSameLevelAndEveryTryIsReported) {
    EXPECT_EQ(Play(false), "T1");
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 0);
    const Ref lost = Levels().CurrentLevel();

    EXPECT_EQ(Start(), "T1");
    World.Run(2.5f);
    Levels().CurrentLevel()->FinishLevel(true);
    // The level is already won, so this second result changes neither the progress nor the
    // reports.
    Levels().CurrentLevel()->FinishLevel(false);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 1);
    EXPECT_EQ(Statistics().ProgressForLevel("T1"), (CommonLevelSaveInfo{1, true, 2}));
    // Whole seconds are kept, so 2.5 becomes 2.
    EXPECT_EQ(Levels().CompleteLevelTime(), 2);
    EXPECT_THAT(
        LevelEvents(World.DataFolder(), {"level_name", "level_type", "level_count", "progress", "time", "result"}),
        ElementsAre("level_start fight normal 1", "level_finish fight normal 1 0 0 lose", "level_start fight normal 2",
                    "level_finish fight normal 2 100 2 win"));
}

TEST_F(Director, ALevelLeftRunningIsReportedOnceAtTheNextStart) {
    Start();
    App().SetPaused(true);
    App().SetPaused(false);
    Levels().CurrentLevel()->FinishLevel(false);

    Start();
    World.Run(3.5f);
    // The running level is cut off here and is reported as left after 3 of its 3.5 seconds, ahead
    // of the next start. The CreateLevel that follows is never started, so it adds no event of its
    // own.
    World.Restart();
    Levels().CreateLevel();
    Start();
    Levels().RestartLevel();
    EXPECT_THAT(LevelEvents(World.DataFolder(), {"level_count", "time", "result"}),
                ElementsAre("level_start 1", "level_finish 1 0 lose", "level_start 2", "level_finish 2 3 leave",
                            "level_start 3", "level_finish 3 0 restart"));
}

TEST_F(Director, ABonusLevelIsCountedApartOnlyWhenTheDirectorIsSoSet) {
    World.AddFile("Levels/Fight.template", "CommonLevel: {levelType: Bonus}");
    EXPECT_EQ(Play(true), "T1");
    // T1 was a bonus level counted with the rest. From here A1 goes to the bonus counter and the
    // common count stays at 1, while A2 is started but not finished and counts in neither.
    UseCatalogue(true);
    World.Restart();
    EXPECT_EQ(Play(true), "A1");
    EXPECT_EQ(Start(), "A2");
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 1);
    EXPECT_EQ(Statistics().CompletedBonusLevelsCount(), 1);
}

TEST_F(Director, AbsurdSavedProgressStillGivesLevelsToPlay) {
    using Limits = std::numeric_limits<int>;
    for (const int location : {Limits::min(), -1, 2, Limits::max()}) {
        for (const int other : {Limits::min(), -1, 99, Limits::max()}) {
            Statistics().SetCurrentLocationIndex(location);
            Statistics().SetCurrentLocationLevelIndex(other);
            Statistics().SetCompletedLevelsCount(other);
            Statistics().SetStartedLevelsCount(other);
            // Two wins in a row must give different levels, which shows that play moves on from
            // these values. The order in which the two calls run does not matter to the
            // comparison.
            EXPECT_NE(Play(true), Play(true)) << location << " " << other;
        }
    }
}

// The statistics read no saved index beyond their limit, so the index must not try to pass it.
TEST_F(Director, TheMainLocationsStillGoRoundFromASavedIndexAtTheLimit) {
    Statistics().SetCurrentLocationIndex(StatisticsManager::CounterLimit - 1);
    std::string road;
    // B1 is alone in its location, so the first win already has to move on from the index just
    // below the limit.
    for (int level = 0; level < 6; ++level) road += Play(true) + " ";
    EXPECT_EQ(road, "B1 A1 A2 B1 A1 A2 ");
}

TEST_F(Director, AnEntryWhoseTemplateHasNoLevelIsRefusedByItsFile) {
    World.AddFile("Levels/Fight.template", "children: [{name: Arena}]");
    try {
        Levels().CreateLevel();
        ADD_FAILURE() << "a level was made";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(),
                     "Resources/Levels/Fight.template:1: Level: missing, so the catalogue cannot play it");
    }
    // The refusal leaves no half-made level behind as the current one.
    EXPECT_FALSE(Levels().CurrentLevel());
}

TEST(Catalogue, OneWithoutAMainLevelIsRefused) {
    TestWorld world;
    EXPECT_THAT(world.Refusal(R"(
type: CommonLocationsSettings
tutorialLocationInfos: [{levelInfos: [Levels/Fight]}]
locationInfos: [{levelInfos: []}])",
                              ".asset"),
                testing::HasSubstr("locationInfos: needs at least one level"));
}

TEST(Catalogue, OnlyMainLevelsAreFoundByName) {
    TestWorld world;
    const auto& catalogue = world.Make<CommonLocationsSettings>(R"(
type: CommonLocationsSettings
tutorialLocationInfos: [{levelInfos: [Fatalities/Stage]}]
locationInfos: [{levelInfos: []}, {locationName: Docks, levelInfos: [Levels/Fight]}])");
    const CommonLocationInfo* location = nullptr;
    ASSERT_TRUE(catalogue.LevelInfoByName("Fight", location));
    EXPECT_EQ(location->LocationName, "Docks");
    // The tutorial entry takes number 1 and the empty location takes none.
    EXPECT_EQ(location->LevelInfos[0].Number, 2);
    EXPECT_FALSE(catalogue.LevelInfoByName("Stage", location));
    // A failed search clears the location that the call before had found.
    EXPECT_FALSE(location);
}

TEST(Catalogue, EveryShippedEntryIsALevelOfTheTypeItClaims) {
    TestWorld world;
    const auto& catalogue = *Ref(App().Assets().Load<CommonLocationsSettings>("Settings/Locations"));
    for (const auto* locations : {&catalogue.TutorialLocationInfos(), &catalogue.LocationInfos()}) {
        for (const CommonLocationInfo& location : *locations) {
            for (const CommonLevelInfo& level : location.LevelInfos) {
                ASSERT_TRUE(level.LevelTemplate()) << level.Name;
                EXPECT_EQ(level.LevelTemplate()->LevelType(), level.Type) << level.Name;
            }
        }
    }
}

}  // namespace
}  // namespace knockabout
