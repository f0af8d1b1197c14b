/*
 * Covers delayed calls, the time scale, timers, call locks and counted play time, all driven by
 * stepping or running the test world. Most tests let callbacks append letters to one string, so a
 * single comparison checks both which calls ran and in what order. The distinction between scaled
 * and real time runs through many of them: a scale of zero stops the former and not the latter.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/time/game_time.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/time/multicall_locker.h"
#include "framework/core/time/session_manager.h"
#include "framework/core/time/time_manager.h"
#include "framework/core/time/timer.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

struct Timing : testing::Test {
    Callback Note(char letter) {
        return [this, letter] { Notes += letter; };
    }

    TestWorld World;
    DelayManager& Delays = DelayManager::Instance();
    TimeManager& Clock = TimeManager::Instance();
    std::string Notes;
};

TEST_F(Timing, DelayedCallsComeInTheirFrameAndPhase) {
    Delays.ExecuteInNFrames(nullptr, 2, Note('2'));
    Delays.ExecuteInEndOnFrame(nullptr, Note('e'));
    Delays.ExecuteBeforeLatePhase(nullptr, [&] {
        Notes += 'l';
        Delays.ExecuteBeforeLatePhase(nullptr, Note('L'));
    });
    Delays.ExecuteInOneFrame(nullptr, Note('1'));
    Delays.ExecuteInOneFrame(nullptr, {});
    // A delay of no frames runs at once, inside the call, which is why the 0 is noted before the
    // first step.
    Delays.ExecuteInNFrames(nullptr, 0, Note('0'));
    EXPECT_EQ(Notes, "0");
    World.Step();
    EXPECT_EQ(Notes, "01le");
    World.Step(3);
    // L was requested during the late phase of the first frame and so waits for that of the
    // second, after the call that was due in two frames.
    EXPECT_EQ(Notes, "01le2L");
}

TEST_F(Timing, OnlyRealTimeWaitsEndWhileTimeStandsStill) {
    Clock.SetZeroImmediate();
    // The final callback needs both waits. The unscaled one ends while the scale is zero, and the
    // scaled one needs its half second after time has resumed.
    Delays.WaitAll(
        nullptr, {Delays.ExecuteInTime(nullptr, 0.5f, Note('g')), Delays.ExecuteInTimeUnscaled(nullptr, 1, Note('r'))},
        Note('!'));
    World.Run(2);
    EXPECT_EQ(Notes, "r");
    Clock.SetDefaultImmediate();
    World.Run(0.6f);
    EXPECT_EQ(Notes, "rg!");
}

TEST_F(Timing, ACallThatIsStoppedOrHasLostItsOwnerNeverRuns) {
    SceneObject& owner = CreateObject("Owner");
    Delays.ExecuteInTime(&owner, 0.1f, Note('a'));
    Delays.StopExecuter(Delays.ExecuteInTime(nullptr, 0.1f, Note('b')));
    // An empty handle may be stopped as well and has no effect.
    Delays.StopExecuter({});
    Destroy(&owner);
    World.Run(1);
    EXPECT_EQ(Notes, "");
}

TEST_F(Timing, ThePhysicsStepFollowsTheScaleAndSurvivesZero) {
    const float step = App().Time().FixedStep();
    const float maxDelta = App().Time().MaxDelta();
    Clock.SetTimeScale(0.05f);
    // A scale of 0.05 divides the step and the largest delta by 20, which keeps both in proportion
    // to game time.
    EXPECT_FLOAT_EQ(App().Time().FixedStep(), step / 20);
    EXPECT_FLOAT_EQ(App().Time().MaxDelta(), maxDelta / 20);

    Clock.SetTimeScale({0, 0.2f});
    World.Run(0.5f);
    EXPECT_EQ(Clock.CurrentValue(), 0);
    Clock.SetDefault(0.2f);
    World.Run(0.5f);
    // Exact equality is intended: after a stop at zero the original values must come back without
    // rounding drift.
    EXPECT_EQ(App().Time().FixedStep(), step);
    EXPECT_EQ(App().Time().MaxDelta(), maxDelta);
}

TEST_F(Timing, AnImmediateChangeAnnouncesItselfAndThenLandsTheRunningOne) {
    // The letter d requires the event to arrive while the old scale still holds, that is, before
    // the value becomes 1.
    Clock.OnDefaultTimeScaleSet.Add([&] { Notes += Clock.CurrentValue() < 1 ? 'd' : '?'; });
    Clock.SetDefault(0, Note('1'));
    World.Step();
    Clock.SetTimeScale(TimeChangeInfo::DefaultSlowMo(), [&] { Notes += Clock.CurrentValue() == 0.05f ? 's' : '?'; });
    World.Step();
    // The slow motion is still under way here. It is first brought to its end value of 0.05 and
    // its callback runs there, and only then does the default of 1 apply.
    Clock.SetDefaultImmediate();
    World.Run(1);
    EXPECT_EQ(Notes, "1ds");
    EXPECT_EQ(Clock.CurrentValue(), 1);
}

TEST_F(Timing, ATimerCompletesOnceAndWaitsWhilePaused) {
    Timer timer(1);
    timer.OnComplete.Add(Note('c'));
    timer.Start();
    World.Run(0.8f);
    timer.Pause();
    World.Run(1);
    EXPECT_EQ(Notes, "");
    timer.Resume();
    // The 0.8 seconds before the pause and these 0.3 make 1.1, just past the timer's 1; the paused
    // second is not counted.
    World.Run(0.3f);
    EXPECT_EQ(Notes, "c");

    // Starting a completed timer again neither runs it nor repeats its callback.
    timer.Start();
    World.Run(2);
    EXPECT_EQ(Notes, "c");
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(Timing, ARealTimeTimerCountsTheBackgroundAndMayReplaceItself) {
    Clock.SetZeroImmediate();
    auto timer = std::make_unique<UnscaledTimer>(5);
    timer->OnComplete.Add([&] {
        // The assignment destroys the timer that is just raising this event, so the event must not
        // rely on its owner once the callback has run.
        timer = std::make_unique<UnscaledTimer>(1);
        timer->OnComplete.Add(Note('c'));
        timer->Start();
    });
    timer->Start();
    World.Step();
    App().SetPaused(true);
    // These 6 seconds in the background outlast the first timer's 5. Its successor still needs a
    // full second of its own: nothing at 0.9, completion by 1.1.
    World.Run(6);
    App().SetPaused(false);
    World.Run(0.9f);
    EXPECT_EQ(Notes, "");
    World.Run(0.2f);
    EXPECT_EQ(Notes, "c");
}

TEST_F(Timing, ARepeatedActionIsHeldBackForAMoment) {
    const MulticallInfo coin = MulticallInfo::CoinsFinishFlyIteraction();
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(coin));
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(coin));
    // The default info locks nothing, so it passes twice in a row and is not held back by the
    // coin's lock.
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(MulticallInfo::Default()));
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(MulticallInfo::Default()));
    World.Run(0.1f);
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(coin));
}

TEST_F(Timing, ABodyIsAsItWasOnceTimeGoesOn) {
    const auto& loose = World.Spawn<Rigidbody>("{Rigidbody: {}, BodyTimeScaleHandler: {}}");
    auto& held = World.Spawn<Rigidbody>("{Rigidbody: {}, BodyTimeScaleHandler: {}}");
    held.SetIsKinematic(true);
    Clock.SetZeroImmediate();
    // The repeated stop must not take the kinematic state caused by the first one for the body's
    // own, or the loose body would stay kinematic.
    Clock.SetZeroImmediate();
    EXPECT_TRUE(loose.IsKinematic());
    Clock.SetDefaultImmediate();
    EXPECT_FALSE(loose.IsKinematic());
    EXPECT_TRUE(held.IsKinematic());
}

TEST_F(Timing, PlayTimeAddsUpOverReadsAndStarts) {
    World.Run(2);
    // Reading must not use up or reset the time, so the result is discarded and the next read
    // still has to show 2 seconds.
    SessionManager::Instance().IngameTimeMinutes();
    EXPECT_NEAR(SessionManager::Instance().IngameTimeSeconds(), 2, 0.05);
    World.Run(1);
    World.Restart();
    World.Run(3);
    // The total of 2 + 1 seconds before the restart and 3 after it is 6 seconds, or 0.1 minutes.
    EXPECT_NEAR(SessionManager::Instance().IngameTimeMinutes(), 0.1, 0.002);
}

}  // namespace
}  // namespace knockabout
