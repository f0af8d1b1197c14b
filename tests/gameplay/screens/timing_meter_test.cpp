/*
 * Runs one timing scenario against two variants of the meter, one that moves its marker and one
 * that rotates it. Each pass shows the meter, lets it sweep for a set time and checks the zone
 * that Stop() returns.
 */
#include <gtest/gtest.h>

#include "framework/core/time/time_manager.h"
#include "gameplay/screens/successful_action_ui_controller.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

TEST(TimingMeter, SweepsInRealTimeAndNamesTheZoneItStopsIn) {
    using enum SuccessfulActionType;
    // Each variant ends inside its component's mapping, so the indented lines appended below add
    // fields to that same component.
    for (const std::string variant : {"AnchoredPositionSuccessfulActionUiController:\n  arrowRootRect: .",
                                      "RotationSuccessfulActionUiController:\n  angles: [70, -70]"}) {
        TestWorld world;
        auto& meter = world.Spawn<SuccessfulActionUiController>(variant + R"(
  movingTransform: Marker
  runSpeed: 2
  settings: {actions: [{actionType: Medium, maxRatio: 0.4}, {actionType: Perfect, maxRatio: 0.6}]}
RectTransform: {size: [600, 50]}
children: [{name: Marker, RectTransform: {}}])");
        meter.Create();
        // The sweep must ignore this scale: slowed to a twentieth, even 3.5 seconds would leave
        // the marker in its starting zone.
        TimeManager::Instance().SetTimeScale(0.05f);

        // From 0.75 up to the end in half a second, and then two seconds for each sweep.
        for (const auto& [seconds, zone] : {std::pair{0.3f, Bad}, {1.5f, Perfect}, {2.3f, Medium}, {3.5f, Perfect}}) {
            meter.Show();
            world.Run(seconds);
            EXPECT_EQ(meter.Stop().ActionType, zone) << variant << " after " << seconds;
        }
        // Stop() must freeze the marker, so the ratio is compared exactly after another second.
        const float stoppedAt = meter.CurrentRatio();
        world.Run(1);
        EXPECT_EQ(meter.CurrentRatio(), stoppedAt);
    }
}

}  // namespace
}  // namespace knockabout
