/*
 * Tests how the camera follows its target, switches between presets, looks at objects, shakes and
 * zooms. Every test starts from the Menu preset behind a hero at height 1, and most compare the
 * camera's position after a known share of a switch. Expected positions are the hero's position
 * plus the preset's offset.
 */
#include "gameplay/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace knockabout {
namespace {

class CameraRig : public testing::Test {
protected:
    void ExpectAt(Vector3 position) const { EXPECT_NEAR(glm::distance(Rig.Position(), position), 0, 0.1f); }

    TestWorld World;
    // Speeds this high close the whole gap in one frame.
    CameraController& Rig = World.Spawn<CameraController>(R"(
children:
  - {name: Hero, position: [0, 1, 0]}
  - name: Rig
    Camera: {fieldOfView: 60}
    CameraController:
      defaultCameraType: Menu
      defaultTarget: Hero
      cameraInfos:
        - {type: Menu, positionOffset: [0, 0, -10], angle: [0, 20, 0], followSpeed: 99, lookSpeed: 99, switchDuration: 1}
        - {type: Game, positionOffset: [4, 0, 0], angle: [0, -90, 0], followSpeed: 99, lookSpeed: 99, switchDuration: 1}
        - type: Finish
          positionOffset: [0, 0, -2]
          followSpeed: 99
          switchDuration: 2
          switchSettings: {prevCameraTypes: [Game], switchDuration: 0.2}
)");
    // Must be declared after Rig, and Rig after World, because members are initialised in that
    // order and each needs the one before.
    SceneObject& Hero = *Rig.CurrentTarget();
};

TEST_F(CameraRig, StartsOnItsPresetAndFollowsTheTarget) {
    // No frame has run yet, so the camera must stand on its preset from the start. The yaw of 20
    // degrees does not turn the offset.
    ExpectAt({0, 1, -10});
    Hero.SetPosition({5, 1, 0});
    World.Step(2);
    ExpectAt({5, 1, -10});
    EXPECT_NEAR(Rig.Owner().EulerAngles().y, 20, 0.01f) << "it swung in from somewhere";
}

TEST_F(CameraRig, GlidesToAPresetAndOnlyTheLatestSwitchReports) {
    std::string reports;
    Rig.SetNewCameraInfo("Game", [&] { reports += "interrupted "; });
    Rig.SetNewCameraInfo("Finish", [&] { reports += "interrupted "; });
    Rig.SetNewCameraInfo(
        "Game", [&] { reports += "done"; }, [&] { reports += "setup "; });
    // An unknown type is ignored: its callback stays silent and the switch to Game carries on.
    Rig.SetNewCameraInfo("Nowhere", [&] { reports += "unknown "; });
    World.Run(0.5f);
    // Half of the one-second switch from (0, 1, -10) to (4, 1, 0).
    ExpectAt({2, 1, -5});
    World.Run(2);
    ExpectAt({4, 1, 0});
    EXPECT_NEAR(Rig.Owner().Forward().x, -1, 1e-3f);
    EXPECT_EQ(reports, "setup done");
}

TEST_F(CameraRig, ComingFromAListedTypeTakesTheCustomWay) {
    Rig.SetNewCameraInfo("Finish");
    World.Run(1);
    // Menu is not a listed previous type, so the usual 2 seconds apply and the camera is halfway
    // from -10 to -2.
    ExpectAt({0, 1, -6});

    // Makes Game the previous type without any time passing, so the camera is still at -6 when the
    // custom switch of 0.2 seconds begins.
    Rig.SetNewCameraInfo("Game");
    Rig.SetNewCameraInfo("Finish");
    World.Run(0.15f);
    ExpectAt({0, 1, -6});  // The custom follow speed is 0.
    World.Run(0.15f);
    ExpectAt({0, 1, -2});
}

TEST_F(CameraRig, AForcedSwitchIsNotUndoneByTheOneUnderWay) {
    Rig.SetNewCameraInfo("Game", {}, {}, true);
    Rig.Refresh();
    World.Run(0.5f);
    ExpectAt({4, 1, 0});

    Rig.SetAdditionalPositionOffset(2);
    World.Step();
    // The extra offset lengthens the preset's own, from 4 to 6 along x.
    ExpectAt({6, 1, 0});
}

TEST_F(CameraRig, LooksAtATargetEvenOneInsideIt) {
    Rig.SetNewCameraInfo("Finish", {}, {}, true);
    Rig.Refresh();
    SceneObject& bird = CreateObject("Bird");
    Rig.SetCurrentLookTarget(&bird);
    // A zero offset puts the bird exactly at the camera, where no direction can be computed. The
    // expected view is then backwards, which also differs from the first round's, so a leftover
    // direction would fail.
    for (const Vector3 way : {Axis::Right, Vector3(0)}) {
        bird.SetPosition(Rig.Position() + way);
        Rig.Refresh();
        EXPECT_NEAR(glm::distance(Rig.Owner().Forward(), way == Vector3(0) ? -Axis::Forward : way), 0, 1e-3f);
    }
}

TEST_F(CameraRig, AShakeAndAZoomEachReportOnce) {
    int reports = 0;
    Rig.Shake([&] { ++reports; });
    Rig.SwitchSize({.Duration = 0.2f, .Value = 30}, [&] { ++reports; });
    World.Run(0.1f);
    EXPECT_NE(Rig.Position(), Vector3(0, 1, -10));
    // Halfway through the zoom from 60 to 30.
    EXPECT_NEAR(Rig.CameraSize(), 45, 3);
    EXPECT_EQ(reports, 0);
    World.Run(1);
    // The shake must leave no displacement behind.
    EXPECT_NEAR(Rig.Position().y, 1, 1e-4f);
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace knockabout
