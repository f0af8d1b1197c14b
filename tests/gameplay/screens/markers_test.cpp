/*
 * Checks the on-screen markers that follow world targets, using a small pin template, a camera and
 * a connector built by the fixture. Targets are registered with the connector, the marker
 * controller finds that connector in the scene, and the tests read the pins that appear under
 * "Pins". The connector has to exist before the screen is shown, which its place as a fixture
 * member ensures.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/core/states/game_container.h"
#include "gameplay/screens/markers/transform_markers.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

struct CameraContainer final : GameContainer {
    // Looks on its own object, which is why the fixture puts the Camera and the container on the
    // same node.
    Camera* MainCamera() const override { return GetComponent<Camera>(); }
};

/// No level of the game has a connector, so this one brings its own.
struct ConnectedMarkers final : TransformWorldObjectConnectorUiController {
    // Takes the first connector in the scene; front() needs at least one to be there.
    Connector* FindConnector() const override { return App().GetScene().FindComponents<Connector>().front(); }
};

class MarkersTest : public ScreensFixture {
protected:
    MarkersTest()
        : ScreensFixture([](TypeRegistry& types) {
              types.Add<CameraContainer>();
              types.Add<ConnectedMarkers>();
          }) {
        // The two switchers make the pin's state readable: Arrow is active while the target is
        // offscreen, Dot while the marker is shown at all.
        world.AddFile("Pin.template", R"(
            TransformWorldObjectConnectorUiElement: {targetPoint: ., arrowPoint: Arrow, positionLerpFactor: 0.1, canBeOffscreen: true,
                borderSize: 50, distanceToHideTarget: 3, offscreenSwicher: {enabledObjects: [Arrow]}, activitySwitcher: {enabledObjects: [Dot]}}
            children: [{name: Arrow}, {name: Dot}])");
        world.Spawn("children: [{name: GameContainer, CameraContainer: {}, Camera: {}}]");
    }

    WorldObjectConnectorTransformTarget& AddTarget() {
        auto& target = world.Spawn<WorldObjectConnectorTransformTarget>(
            "{position: [0, 0, 10], WorldObjectConnectorTransformTarget: {}}");
        connector.AddTarget(target);
        return target;
    }
    void ShowMarkers() { ShowWith("{name: Pins, ConnectedMarkers: {elementTemplate: Pin, targetsRoot: .}}"); }
    Vector2 PinOnScreen() { return Screens().MainCanvas().WorldToScreen(Find("Pins").Children().front()->Position()); }

    TransformWorldObjectConnector& connector =
        world.Spawn<TransformWorldObjectConnector>("TransformWorldObjectConnector: {}");
};

TEST_F(MarkersTest, EveryTargetHasAMarkerWhileTheScreenIsShown) {
    auto& first = AddTarget();
    ShowMarkers();
    AddTarget();
    EXPECT_EQ(Find("Pins").Children().size(), 2u);
    // One target was added before the screen was shown and one after; removing the first must
    // leave one pin after a single step.
    connector.RemoveTarget(first);
    world.Step();
    EXPECT_EQ(Find("Pins").Children().size(), 1u);
    Screens().HideCurrentScreen({});
    // The connector now holds two targets again, yet a hidden screen must have no pins for them.
    AddTarget();
    world.Step();
    EXPECT_EQ(Find("Pins").Children().size(), 0u);
}

TEST_F(MarkersTest, AMarkerFollowsItsTargetAndPointsAtItFromTheBorder) {
    SceneObject& target = AddTarget().Owner();
    ShowMarkers();
    target.SetPosition({0, 100, 10});
    world.Step();
    // The pin starts at the centre, 480, and is drawn to the border at 910. With a lerp factor of
    // 0.1, one step covers 430 * 0.1 = 43.
    EXPECT_NEAR(PinOnScreen().y, 480 + 43, 0.5f) << "a tenth of the way";

    // The centre is (270, 480), and the border of 50 puts the right edge at 490 and the top at
    // 910. A target 2 away is nearer than distanceToHideTarget, 3, so its marker hides. Targets
    // behind the camera still get a pin on a side border. The order matters: the second case also
    // proves that the arrow's angle returns to 0 after the 90 of the first.
    const struct {
        Vector3 Place;
        Vector2 Pin;
        std::optional<float> Arrow;
        bool IsShown;
    } cases[] = {
        {{0, 100, 10}, {270, 910}, 90, true}, {{0, 0, 10}, {270, 480}, {}, true},   {{0, 0, 2}, {270, 480}, {}, false},
        {{0, 0, -10}, {50, 480}, 180, true},  {{100, 0, -10}, {490, 480}, 0, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        target.SetPosition(each.Place);
        // Steps that each leave nine tenths of the gap need about 65 to bring the longest move,
        // 440, under the tolerance of 0.5, so one step is not enough here.
        world.Run(2);
        EXPECT_LT(glm::distance(PinOnScreen(), each.Pin), 0.5f);
        EXPECT_EQ(Find("Dot").IsActive(), each.IsShown);
        EXPECT_EQ(Find("Arrow").IsActive(), each.Arrow.has_value());
        EXPECT_NEAR(Find("Arrow").LocalEulerAngles().z, each.Arrow.value_or(0), 0.1f);
    }
}

}  // namespace
}  // namespace knockabout
