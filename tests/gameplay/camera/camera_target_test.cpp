/*
 * Checks, for two distances between the fighters, where the camera's target settles and how far
 * the camera backs off.
 */
#include "gameplay/camera/camera_target_controller.h"

#include <gtest/gtest.h>

#include "gameplay/camera/camera_controller.h"
#include "gameplay/levels/level.h"
#include "support/ring.h"

namespace knockabout {
namespace {

TEST(FightFraming, TheCameraAimsBetweenTheFightersAndBacksOffAsTheyPart) {
    const struct {
        float Gap;
        float Ahead;
        // At a gap of 6 the target is halfway, at 3. At a gap of 3 it stays at 2 instead of 1.5.
        float BackedOff;
    } cases[] = {{6, 3, 0.1f}, {3, 2, 0}};

    for (const auto& [gap, ahead, backedOff] : cases) {
        Ring ring({.Gap = gap});
        ring.Run(1.2f);
        const Level& level = ring.GetLevel();
        EXPECT_NEAR(level.GetCameraTargetController().Owner().Position().z, ahead, 0.2f);
        EXPECT_NEAR(level.GetCameraController()->AdditionalPositionOffset(), backedOff, 0.02f);
    }
}

}  // namespace
}  // namespace knockabout
