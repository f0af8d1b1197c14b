/*
 * Plays short made-up timelines on a FatalityController and checks that its callback runs once per
 * showing. The end comes from a FatalityEndMarker or, without one, from the end of the timeline.
 * Skin data is held to more: there a timeline without the marker is refused.
 */
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "gameplay/levels/finish/fatality_controller.h"
#include "gameplay/levels/finish/fatality_end_receiver.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

// The shop's preview starts the stage again from its own end, and equipping another finisher restarts it midway.
TEST(FatalityStage, PlayingAgainListensForTheEndOnce) {
    TestWorld world;
    world.AddFile("Stage/Short.timeline", "markers: {0.5: FatalityEndMarker}");
    auto& stage = world.Spawn<FatalityController>(
        "TimelinePlayer: {}\nFatalityEndReceiver: {}\nFatalityController: {defaultTimelineAsset: Stage/Short}");
    const Event<>& end = Ref(stage.GetComponent<FatalityEndReceiver>())->OnFatalityEnd;

    int rounds = 0;
    // Captures itself by reference, so that the end of a showing can start the next one from
    // inside the callback.
    std::function<void()> again = [&] {
        ++rounds;
        stage.Play(again);
    };
    stage.Play([] { ADD_FAILURE() << "a replaced callback ran"; });
    world.Run(0.2f);
    stage.Play(again);
    EXPECT_EQ(end.Count(), 1);

    // Showings of 0.5 seconds end at 0.5 and 1.0, so two rounds fit into 1.1, and the replaced
    // callback stays silent.
    world.Run(1.1f);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(end.Count(), 1);
}

TEST(FatalityStage, ATimelineThatEndsWithoutItsMarkerStillEndsTheFatality) {
    TestWorld world;
    world.AddFile("Stage/Unmarked.timeline", "length: 0.5");
    auto& stage = world.Spawn<FatalityController>(
        "TimelinePlayer: {}\nFatalityEndReceiver: {}\nFatalityController: {defaultTimelineAsset: Stage/Unmarked}");
    int ends = 0;
    stage.Play([&] { ++ends; });
    world.Run(0.4f);
    EXPECT_EQ(ends, 0);
    // This run goes to 0.6 and passes the end at 0.5. The longer one after it must not call back
    // again.
    world.Run(0.2f);
    EXPECT_EQ(ends, 1);
    world.Run(1);
    EXPECT_EQ(ends, 1);
}

TEST(FatalityStage, AFinisherThatWouldNeverEndIsRefused) {
    TestWorld world;
    world.AddFile("Stage/Unmarked.timeline", "length: 0.5");
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "Fixture.asset:4: skinInfo.timeline: must be set"},
        {"{timeline: Stage/Unmarked}",
         "Fixture.asset:4: skinInfo.timeline: has no FatalityEndMarker, so the fatality would never end"},
    };
    for (const auto& [payload, message] : cases) {
        // The payload stands on the fourth line of the asset, which is the line the messages name.
        EXPECT_EQ(world.Refusal(fmt::format("type: FatalitySkinReward\nskin: endless\nskinGetInfos: [{{type: None}}]\n"
                                            "skinInfo: {}",
                                            payload),
                                ".asset"),
                  message);
    }
}

}  // namespace
}  // namespace knockabout
