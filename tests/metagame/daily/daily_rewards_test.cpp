/*
 * Plays the daily calendar by moving the device clock and asking the manager to offer its popup.
 * The manager keeps the index of the next reward in its own save file, and the tests either
 * advance it by claiming or write it there directly and restart. Rewards are shown in pages of
 * nine, whose leaves are read back from the sprites on screen. The last test builds short
 * calendars as bare data, without the game.
 */
#include "engine/device/device.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "engine/ui/image.h"
#include "metagame/daily/daily_reward_game_data_so.h"
#include "metagame/daily/daily_reward_manager.h"
#include "metagame/daily/daily_reward_screen_element.h"
#include "support/playtest_fixture.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

class DailyCalendar : public SamplesFixture {
protected:
    static DailyRewardManager& Manager() { return DailyRewardManager::Instance(); }

    // True when the manager opens its popup for that moment. Any open popup counts, so the last
    // one has to be closed or claimed before the next call.
    static bool IsOfferedAt(DateTime now) {
        App().GetDevice().SetNow(now);
        Manager().StartDailyReward(true);
        return !PopupNames().empty();
    }

    /// A letter for each leaf: claimed, due or ahead.
    static std::string Leaves() {
        std::string leaves;
        for (const auto* day : App().GetScene().FindComponents<DailyRewardScreenElement>()) {
            leaves += day->GetComponent<Image>()->GetSprite()->Name().front();
        }
        return leaves;
    }

    void RestartAtIndex(int index) {
        // Written straight into the save, so it takes effect only when the restart loads it.
        App().Saves().File("DailyRewardPlayerData.es3").Save("NEXT_TO_RECEIVE_INDEX", index);
        game.KillAndRestart();
    }
};

TEST_F(DailyCalendar, OffersOneClaimForEachDateOfTheCalendar) {
    ASSERT_TRUE(IsOfferedAt({2024, 3, 5, 9}));
    EXPECT_EQ(Leaves(), "DAAAAAAAA");
    Tap("Close");
    ASSERT_TRUE(IsOfferedAt({2024, 3, 5, 10})) << "closing is not claiming";
    Tap("Claim");
    EXPECT_EQ(Coins(), 20);

    game.KillAndRestart();
    EXPECT_FALSE(IsOfferedAt({2024, 3, 5, 23, 59}));
    // Each date shares something with the one before: the day and month in another year, the day
    // in another month, then an earlier day of the same month. All must count as new, even the
    // step back in time.
    const DateTime otherDates[] = {{2024, 3, 6}, {2025, 3, 6}, {2025, 4, 6}, {2025, 4, 1}};
    for (const DateTime date : otherDates) {
        ASSERT_TRUE(IsOfferedAt(date)) << date.ToString();
        Tap("Claim");
        // Each date starts at midnight, so 23 hours later it is still the same day.
        EXPECT_FALSE(IsOfferedAt(date + TimeSpan::FromHours(23)));
    }
    EXPECT_EQ(Coins(), 20 + 30 + 60 + 40 + 50);

    // Passing false shows the calendar although nothing is due today. Five claims leave five C,
    // and the sixth leaf is next.
    Manager().StartDailyReward(false);
    EXPECT_EQ(Leaves(), "CCCCCDAAA");
}

TEST_F(DailyCalendar, TurnsThePageAfterNineDaysAndEndsAfterTheLast) {
    // Index 8 is the ninth and last leaf of the first page, so one claim moves on to day 10.
    RestartAtIndex(8);
    ASSERT_TRUE(IsOfferedAt({2024, 4, 1}));
    Tap("Claim");
    ASSERT_TRUE(IsOfferedAt({2024, 4, 2}));
    EXPECT_EQ(Leaves(), "DAAAAAAAA");
    EXPECT_THAT(TextsIn("Day(Clone)"), ElementsAre("Day", "10", "70"));

    RestartAtIndex(17);
    const int before = Coins();
    ASSERT_TRUE(IsOfferedAt({2024, 4, 3}));
    Tap("Claim");
    EXPECT_FALSE(IsOfferedAt({2024, 4, 4}));
    // Claiming again past the end must pay nothing: the sum below holds the last reward of 500
    // only once.
    Manager().RewardClaimed();
    EXPECT_EQ(Coins(), before + 500);
}

TEST_F(DailyCalendar, AnAbsurdSavedDayStartsOrEndsIt) {
    RestartAtIndex(std::numeric_limits<int>::max());
    EXPECT_FALSE(IsOfferedAt({2024, 4, 1}));
    RestartAtIndex(-40);
    ASSERT_TRUE(IsOfferedAt({2024, 4, 1}));
    EXPECT_EQ(Leaves(), "DAAAAAAAA");
}

TEST(DailyRewardGameData, AShortLastPageIsReportedAndShowsWhatThereIs) {
    TestWorld world;
    const auto calendarOf = [&](int days) -> DailyRewardGameDataSO& {
        std::string text = "type: DailyRewardGameDataSO\nrewards:\n";
        for (int i = 0; i < days; ++i) text += "  - Rewards/Coins\n";
        auto& calendar = world.Make<DailyRewardGameDataSO>(text);
        calendar.Initialize();
        return calendar;
    };

    EXPECT_EQ(calendarOf(4).GetCurrentRewardsStack(0).Stack.size(), 4u);
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("amount of rewards is less than 9", "amount of rewards must be a multiple of 9"));

    // Index 10 falls on the second page, which starts at index 9. Of 11 days only indices 9 and 10
    // are left for it, so it has two entries and the current one is the second.
    const DailyRewardsStack page = calendarOf(11).GetCurrentRewardsStack(10);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("amount of rewards must be a multiple of 9"));
    ASSERT_EQ(page.Stack.size(), 2u);
    EXPECT_EQ(page.Stack[page.CurrentRewardIndexInStack].DayIndex, 10);
}

}  // namespace
}  // namespace knockabout
