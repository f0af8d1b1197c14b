/*
 * Steps a test world by hand and checks which routines, tweens and fixed steps have come due.
 * Routines note their names in a shared list, so both the fact and the order of their endings
 * show.
 */
#include <gmock/gmock.h>

#include "engine/time/game_time.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/tween.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

template <class Wait>
Routine After(Wait wait, Steps* steps, std::string name) {
    co_await wait;
    steps->push_back(name);
}

Routine Errand(Steps* steps) {
    co_await After(Seconds{0.5f}, steps, "inner");
    steps->push_back("outer");
}

TEST(Routines, GameSecondsFollowTheScaleAndRealSecondsDoNot) {
    TestWorld world;
    Steps steps;
    App().Time().SetScale(0);
    App().Routines().Start(After(Seconds{0.1f}, &steps, "game"));
    App().Routines().Start(After(RealSeconds{1}, &steps, "real"));
    world.Run(1);
    EXPECT_THAT(steps, ElementsAre("real"));

    // At a tenth of the speed, 0.1 game seconds take one real second: 0.9 gives only 0.09, and the
    // last 0.1 completes it.
    App().Time().SetScale(0.1f);
    world.Run(0.9f);
    EXPECT_THAT(steps, ElementsAre("real"));
    world.Run(0.1f);
    EXPECT_THAT(steps, ElementsAre("real", "game"));
}

TEST(Routines, AnInnerRoutineEndsAndStopsWithItsOuterOne) {
    TestWorld world;
    Steps steps;
    const RoutineHandle errand = App().Routines().Start(Errand(&steps));
    App().Routines().Start(After(errand, &steps, "waiter"));
    world.Run(0.5f);
    EXPECT_THAT(steps, ElementsAre("inner", "outer", "waiter"));

    steps.clear();
    const RoutineHandle stopped = App().Routines().Start(Errand(&steps));
    App().Routines().Start(After(stopped, &steps, "waiter"));
    // Neither the inner nor the outer step may follow, but whoever waits for the stopped routine
    // is released.
    stopped.Stop();
    world.Run(1);
    EXPECT_THAT(steps, ElementsAre("waiter"));
}

TEST(Tweens, RunToTheirEndAreKilledOrAreCompleted) {
    TestWorld world;
    float values[4] = {};
    int completions = 0;
    const auto start = [&](float& value) {
        return StartTween(nullptr, 0.0f, 10.0f, 1, [&value](float now) { value = now; })
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++completions; });
    };
    App().Time().SetScale(0.5f);
    start(values[0]);
    start(values[1]).SetRealTime();
    const Tween killed = start(values[2]);
    const Tween hurried = start(values[3]);
    world.Run(0.5f);
    killed.Kill();
    hurried.Complete();
    hurried.Complete();
    world.Run(0.6f);
    // At half speed, 1.1 real seconds give 5.5, and the kill after 0.5 leaves 2.5. Only the
    // real-time tween and the hurried one complete, the latter once despite two calls.
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.01f), {5.5f, 10.0f, 2.5f, 10.0f}));
    EXPECT_EQ(completions, 2);
}

TEST(Clock, AHitchIsCutShortAndSlowMotionOwesNoSteps) {
    GameTime time(0.02f, 0.1f);
    // Five seconds are cut to 0.1, which makes 5 steps of 0.02, while the real clock keeps all
    // five.
    EXPECT_EQ(time.Advance(5), 5);
    EXPECT_EQ(time.RealNow(), 5);

    time.Advance(0.019f);
    time.SetScale(0.05f);
    time.SetFixedStep(0.001f);
    // Only 0.02 * 0.05 = 0.001 is new, one step. The 0.019 left over from before would otherwise
    // add 19 more.
    EXPECT_EQ(time.Advance(0.02f), 1);

    time.SetScale(0);
    time.SetFixedStep(0);
    EXPECT_EQ(time.Advance(0.02f), 0);
}

TEST(Curves, PassThroughTheirKeysWithoutOvershooting) {
    const Curve curve({{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}});
    // A smooth curve could bulge above 1 between two equal keys.
    for (float time = 0.1f; time <= 0.9f; time += 0.05f) EXPECT_FLOAT_EQ(curve.Evaluate(time), 1);
    EXPECT_EQ(curve.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.25f);
}

}  // namespace
}  // namespace knockabout
