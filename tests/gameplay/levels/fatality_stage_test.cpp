#include <functional>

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
    std::function<void()> again = [&] {
        ++rounds;
        stage.Play(again);
    };
    stage.Play([] { ADD_FAILURE() << "a replaced callback ran"; });
    world.Run(0.2f);
    stage.Play(again);
    EXPECT_EQ(end.Count(), 1);

    world.Run(1.1f);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(end.Count(), 1);
}

}  // namespace
}  // namespace knockabout
