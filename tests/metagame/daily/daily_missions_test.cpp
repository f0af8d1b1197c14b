/*
 * Checks the set of daily missions from the draw, through progress and claims, to the reload from
 * the save. DailyMissions runs the manager on a small template with one-letter types and a clock
 * set by hand, and restarts it through StartAt to see what was saved. MissionsSample repeats the
 * main paths through the rows of the sample game's screen. The order of the active missions
 * matters throughout, because the helpers address the first one and a newcomer goes to the end.
 */
#include "engine/device/device.h"
#include "engine/storage/save_store.h"
#include "framework/localization/localization_manager.h"
#include "metagame/daily/daily_mission_manager.h"
#include "metagame/daily/daily_mission_settings.h"
#include "metagame/resources/currencies.h"
#include "metagame/rewards/reward_so.h"
#include "support/playtest_fixture.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

DailyMissionManager& Missions() {
    return DailyMissionManager::Instance();
}

// Returned by value, so the name stays usable after the mission has been claimed and removed.
std::string FirstType() {
    return Missions().ActiveMissions().begin()->first;
}

DailyMissionBase& FirstMission() {
    return *Missions().ActiveMissions().begin()->second;
}

/// A manager with a type for each letter. Every target is 5 and pays 10.
std::string ManagerText(int count, std::string_view types) {
    std::string text =
        fmt::format("DailyMissionManager:\n  dailyMissionsCount: {}\n  availableMissionsSettings:\n", count);
    for (const char type : types) {
        // The upper bound is exclusive: from 5 up to but not including 6 leaves 5 as the only
        // target. The doubled braces come out of the formatter as single ones.
        text += fmt::format("    - {{dailyMissionType: {}, dailyMissionTarget: Jump, minValue: 5, maxValue: 6,", type);
        text += " reward: {base: Rewards/Coins, amountToAdd: 10}}\n";
    }
    return text;
}

class DailyMissions : public testing::Test {
protected:
    DailyMissions() { StartAt(Morning); }

    // Restarts on a chosen date and with chosen settings, keeping the saves. The order matters:
    // the old manager goes first, then the template and the clock are set, and only then does
    // Missions() build a new manager, which reads both. The new manager has no handlers yet, so
    // the counter is attached again, while completions itself runs on across restarts.
    void StartAt(DateTime now, int count = 2, std::string_view types = "ABC") {
        world.Kill();
        world.AddFile("Templates/DailyMissionManager.template", ManagerText(count, types));
        App().GetDevice().SetNow(now);
        Missions().OnAnyMissionCompleted.Add([this] { ++completions; });
    }

    const DateTime Morning{2025, 3, 5, 9};
    TestWorld world;
    int completions = 0;
};

TEST_F(DailyMissions, LastUntilTheDateChanges) {
    // The date decides, not the hours gone by: a minute past midnight and a minute before the next
    // one both belong to the same day. The year counts as well, and a clock set back to the day
    // before also brings a new draw.
    const struct {
        DateTime Start;
        bool IsKept;
    } cases[] = {
        {{2025, 3, 5, 23, 59}, true}, {{2025, 3, 5, 0, 1}, true}, {{2025, 3, 6, 8}, false},
        {{2026, 3, 5, 9}, false},     {{2025, 3, 4, 23}, false},
    };
    for (const auto& [start, isKept] : cases) {
        // Depending on the row before, this keeps the missions or draws new ones. Setting the
        // progress to 3 outright gives the same start in both cases.
        StartAt(Morning);
        FirstMission().SetCurrentValue(3);
        StartAt(start);
        EXPECT_EQ(FirstMission().CurrentProgressText(), isKept ? "3/5" : "0/5") << start.ToString();
        EXPECT_EQ(Missions().ActiveMissions().size(), 2u);
    }
}

TEST_F(DailyMissions, ProgressCompletesAMissionOnceAndASkipDoesSoQuietly) {
    // A type that is not active is ignored.
    Missions().AddValueToMission("Unknown", 9);
    Missions().AddValueToMission(FirstType(), 4);
    EXPECT_FALSE(FirstMission().IsCompleted());
    Missions().AddValueToMission(FirstType(), 3);
    // The mission already stands at 4 + 3 = 7, past its target of 5, so this is dropped: the text
    // below says 7 and not 10, and the event is not raised again.
    Missions().AddValueToMission(FirstType(), 3);
    const auto& [secondType, second] = *std::next(Missions().ActiveMissions().begin());
    second->SkipMission();
    // The one completion is that of the first mission. The skip completes the second without
    // raising the event.
    EXPECT_EQ(completions, 1);

    // Put together before the restart, because secondType refers to an entry of the running
    // manager's missions.
    const std::string expected = fmt::format(
        "ActiveMissions:\n"
        "{}: Current: 7. Target: 5\nIsCompleted: True. Text: Jump\n==================\n"
        "{}: Current: 5. Target: 5\nIsCompleted: True. Text: Jump\n==================\n",
        FirstType(), secondType);
    StartAt(Morning);
    EXPECT_EQ(Missions().PrintActiveMissions(), expected);
}

TEST_F(DailyMissions, AClaimPaysOnceAndBringsOneMissionOfAnotherType) {
    for (int claim = 1; claim <= 6; ++claim) {
        if (claim == 4) StartAt(Morning);  // Loaded missions as well as drawn ones.
        const std::string claimed = FirstType();
        int added = 0;
        Missions().OnNewMissionAdded.Add([&](DailyMissionBase&) { ++added; });
        FirstMission().ClaimRewardMission();
        // The handler refers to added, which ends with this round of the loop, so it must not stay
        // attached.
        Missions().OnNewMissionAdded.Clear();

        EXPECT_EQ(added, 1);
        EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 10 * claim);
        EXPECT_EQ(Missions().LastActiveMissions().size(), 2u);
        // With two of three types active, the newcomer can only be the one spare type, never the
        // type just claimed.
        EXPECT_FALSE(Missions().LastActiveMissions().contains(claimed));
    }
}

TEST_F(DailyMissions, StayInTheOrderTheyWereDrawnAcrossARestart) {
    const auto order = [] {
        std::string types;
        for (const auto& [type, mission] : Missions().ActiveMissions()) types += type;
        return types;
    };
    StartAt(Morning, 3, "ABCD");
    for (int claim = 0; claim < 4; ++claim) {
        // Types are single letters, so dropping the first character drops the claimed mission.
        // From BDA, the others are DA, and after the claim the order must be DAC, with the spare
        // type last.
        const std::string others = order().substr(1);
        FirstMission().ClaimRewardMission();
        StartAt(Morning, 3, "ABCD");
        EXPECT_THAT(order(), testing::StartsWith(others));
    }
}

TEST_F(DailyMissions, AClaimWithNoTypeLeftOnlyRemovesTheMission) {
    // Activating all three types goes beyond the count of 2 and leaves none spare for a
    // replacement, so the claim takes three missions down to two.
    for (const char* type : {"A", "B", "C"}) Missions().ActivateMission(type);
    FirstMission().ClaimRewardMission();
    EXPECT_EQ(FirstType(), "B");
    EXPECT_EQ(Missions().ActiveMissions().size(), 2u);
}

TEST_F(DailyMissions, SavedOnesThatNoLongerFitAreDrawnAgain) {
    StartAt(Morning, 2, "XYZ");
    // None of the saved types A to C exists in the new settings, so the draw must come from X, Y
    // and Z.
    EXPECT_GE(FirstType(), "X");
    // Two missions are saved but only one is wanted now.
    StartAt(Morning, 1, "XYZ");
    EXPECT_EQ(Missions().ActiveMissions().size(), 1u);

    App().Saves().Save(DailyMissionManager::LastActiveMissionsKey, "nonsense");
    StartAt(Morning, 1, "XYZ");
    ASSERT_EQ(Missions().ActiveMissions().size(), 1u);

    // A target of 0 lies outside the range in the settings. Once saved, it must be thrown away on
    // loading, which the target of 5 below shows.
    FirstMission().StartMission(0);
    Missions().SaveMissions();
    StartAt(Morning, 1, "XYZ");
    EXPECT_EQ(FirstMission().TargetValue(), 5);
}

TEST_F(DailyMissions, SettingsThatCannotReplaceAClaimAreRefused) {
    // Three active missions out of three types would leave nothing to draw after a claim.
    EXPECT_THAT(world.Refusal(ManagerText(3, "ABC")), HasSubstr("needs more types"));
    EXPECT_THAT(world.Refusal(ManagerText(1, "ABA")), HasSubstr("lists the type A twice"));
}

using MissionsSample = SamplesFixture;

TEST_F(MissionsSample, AMissionIsSkippedForAVideoThenClaimedAndReplaced) {
    Tap("Missions");
    Tap("Close");
    Tap("Missions");  // A second visit must not double any handler.
    // The task, pay and target are noted now, as the claim puts another mission in this one's
    // place.
    const std::string task = Localized(FirstMission().MissionSettings().DailyMissionTarget);
    const int pay = std::stoi(FirstMission().MissionSettings().Reward->Text());
    const int target = FirstMission().TargetValue();
    Missions().AddValueToMission(FirstType(), 1);
    EXPECT_THAT(TextsIn("Rows"), testing::IsSupersetOf({task, fmt::format("1/{}", target)}));
    EXPECT_FALSE(FindTarget("Claim"));

    EXPECT_EQ(WatchVideo("SkipMission"), "daily_mission_skip");
    EXPECT_THAT(TextsIn("Rows"), Contains(fmt::format("{0}/{0}", target)));
    Tap("Claim");
    // Exactly one payment: a handler attached twice by the second visit would show up here.
    EXPECT_EQ(Coins(), pay);
    EXPECT_THAT(TextsIn("Rows"), Not(Contains(task)));
    EXPECT_THAT(TextsIn("Rows"), Contains("Skip").Times(3));

    // The third target of that name belongs to the last row, where the replacement was added.
    WatchVideo("SkipMission.3");  // The newcomer works like the others.
    Tap("Claim");
    EXPECT_THAT(TextsIn("Rows"), Contains("Skip").Times(3));
    Tap("Close");
    EXPECT_EQ(ScreenName(), "MonetizationUiScreen");
}

TEST_F(MissionsSample, AfterTheDataIsDeletedTheRowsShowTheMissionsDrawnAnew) {
    Tap("Missions");
    Missions().AddValueToMission(FirstType(), 1);
    Tap("Close");
    TapEach({"Privacy", "RemoveData", "Close"});

    Tap("Missions");
    // Read again after the deletion, since the mission drawn anew may have another target.
    const int target = FirstMission().TargetValue();
    EXPECT_THAT(TextsIn("Rows"), Contains(fmt::format("0/{}", target)));
    EXPECT_THAT(TextsIn("Rows"), Contains("Skip").Times(3));
}

TEST_F(MissionsSample, WithoutAVideoNothingIsSkipped) {
    GoOffline();
    Tap("Missions");
    Tap("SkipMission");
    EXPECT_THAT(PopupNames(), Contains("ToastPopup"));
    EXPECT_FALSE(FirstMission().IsCompleted());
}

}  // namespace
}  // namespace knockabout
