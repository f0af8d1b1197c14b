/*
 * Plays impacts through TapticManager and reads what the device's vibrator recorded. A case starts
 * in its own world, so its history begins empty.
 */
#include "framework/haptics/taptic_manager.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/time/game_time.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

// Looks the device up at the call, so it reads the current world's history.
const std::deque<Vibration>& Felt() {
    return App().GetDevice().GetVibrator().History();
}

TEST(Haptics, AmplitudesAreUsedOnlyWhereTheSystemIsKnownToHaveThem) {
    // A level counts only when written as "API-" and a number, and from 26 up; another number in
    // the name, such as 14 or 30, proves nothing.
    const std::pair<const char*, bool> systems[] = {{"Phone / API-26 (x)", true},
                                                    {"Phone / API-25 (x)", false},
                                                    {"Phone 14", false},
                                                    {"Phone-30x", false},
                                                    {"-", false}};
    for (const auto& [system, hasAmplitudes] : systems) {
        TestWorld world;
        App().GetDevice().SetOperatingSystem(system);
        for (const auto kind : {ImpactFeedback::Heavy, ImpactFeedback::None, ImpactFeedback::Selection}) {
            TapticManager::Instance().Impact(kind);
        }
        // Three impacts leave two entries, as None adds nothing. The plain form keeps the timings
        // and drops the amplitudes.
        const std::deque<Vibration> modern = {{{0, 80}, {0, 255}}, {{20}, {40}}};
        const std::deque<Vibration> plain = {{.Timings = {0, 80}}, {.Timings = {20}}};
        EXPECT_EQ(Felt(), hasAmplitudes ? modern : plain) << system;
    }
}

TEST(Haptics, SwitchingOffActsAtOnceAndIsRemembered) {
    TestWorld world;
    TapticManager::Instance().SwitchTapticAvailability();
    TapticManager::Instance().Impact(ImpactFeedback::Heavy);
    EXPECT_TRUE(Felt().empty());
    // The choice must come back from what was saved, not from memory.
    world.Restart();
    EXPECT_FALSE(TapticManager::Instance().CanPlayTaptic());
}

TEST(Haptics, EachKindHasOneLoopWhichRunsInGameTime) {
    TestWorld world;
    const LoopImpactInfo loop{ImpactFeedback::Light, 1};
    TapticManager::Instance().StartImpactLoop(loop);
    TapticManager::Instance().StartImpactLoop(loop);
    App().Time().SetScale(0.5f);
    // At half speed these 5 seconds are 2.5 of game time, so two whole periods of 1 pass and not
    // five. The second start may not add a loop beside the first, and the 5 seconds after the stop
    // must stay still.
    world.Run(5);
    TapticManager::Instance().StopImpactLoop(loop);
    world.Run(5);
    EXPECT_EQ(Felt().size(), 4);
}

}  // namespace

}  // namespace knockabout
