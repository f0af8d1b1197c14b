/*
 * Exercises small scene components, each in a world of its own built from a short piece of
 * content. A test spawns the objects, raises events or lets time pass, and then reads transforms,
 * materials, bones or references. Names inside the content, such as a target or a bone root, tie
 * the components to the objects beside them.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/game_time.h"
#include "framework/components/skinned_mesh_fixer.h"
#include "framework/components/transform_interpolator.h"
#include "framework/ui/buttons/button_listeners.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

TEST(SmallComponents, AnInterpolatorHalvesEachJumpUntilItsTimeIsUp) {
    TestWorld world;
    auto& interpolator = world.Spawn<TransformInterpolator>(
        "TransformInterpolator: {interpolatePositionFactor: 0.5}\nchildren: [{name: Hand}]");
    SceneObject& hand = *interpolator.Owner().Find("Hand");
    // The jump is written again on each call, because the step replaces the local position with
    // the blended one.
    const auto heightAfterJump = [&] {
        hand.SetLocalPosition(Axis::Up);
        world.Step();
        return hand.LocalPosition().y;
    };

    // Refresh comes while the hand is still at 0, and the blend starts there: halfway to 1 is 0.5,
    // and halfway from 0.5 to 1 is 0.75. Once the 0.1 seconds are over, a jump stays where it was
    // put.
    interpolator.Refresh();
    interpolator.Interpolate(0.1f);
    EXPECT_FLOAT_EQ(heightAfterJump(), 0.5f);
    EXPECT_FLOAT_EQ(heightAfterJump(), 0.75f);
    world.Run(0.1f);
    EXPECT_FLOAT_EQ(heightAfterJump(), 1);
}

TEST(SmallComponents, FollowersKeepToTheirTargetUntilItIsGone) {
    TestWorld world;
    SceneObject& root = world.Spawn(R"(
children:
  - {name: Bird, position: [3, 0, 0], rotation: [0, 180, 0], AutoDestroyObject: {destroyTime: 0.5}}
  - {name: Label, AttachedObject: {target: Bird, shouldAttachRotation: false}}
  - {name: Eye, LookAtCameraObject: {lookTarget: Bird}}
  - {name: Blind, LookAtCameraObject: {}}
)");
    world.Run(0.4f);
    EXPECT_NE(root.Find("Bird"), nullptr);
    world.Run(0.2f);
    EXPECT_EQ(root.Find("Bird"), nullptr);
    // The bird is gone by now, so the label must have kept the last position it copied. It still
    // faces forward although the bird was turned by 180 degrees, because it does not attach the
    // rotation.
    EXPECT_EQ(root.Find("Label")->Position(), Vector3(3, 0, 0));
    EXPECT_EQ(root.Find("Label")->Forward(), Axis::Forward);
    EXPECT_NEAR(root.Find("Eye")->Forward().x, 1, 1e-4f);
    // Without a target the object keeps the rotation it was spawned with.
    EXPECT_EQ(root.Find("Blind")->Forward(), Axis::Forward);
}

TEST(SmallComponents, OnlyAPersistentObjectOutlivesTheScene) {
    TestWorld world;
    // A Ref turns false when its object is destroyed, which a plain pointer could not show.
    const Ref<SceneObject> kept = &world.Spawn("PersistentSceneObject: {}");
    const Ref<SceneObject> plain = &world.Spawn("{}");
    world.GetScene().Replace(world.Template("{}"));
    world.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
}

TEST(SmallComponents, AReleasedButtonSwellsFromWhereItsSquashHadGot) {
    TestWorld world;
    // The animation must run on unscaled time, since a button also has to react while the game
    // stands still.
    App().Time().SetScale(0);
    auto& listener = world.Spawn<ButtonListener>(R"(
ButtonListener: {}
DynamicScaleComponent:
  downScaleLocalSettings: {duration: 1, targetVector: 0}
  upScaleLocalSettings: {duration: 1, targetVector: 1}
)");
    SceneObject& button = listener.Owner();
    listener.EventPointerDown.Raise();
    world.Run(0.5f);
    listener.EventPointerUp.Raise();
    world.Run(0.5f);
    // Half a second of squashing brings the scale from 1 to 0.5, and half of the way back up from
    // there gives 0.75. Starting the swell from 0 would give 0.5 instead.
    EXPECT_NEAR(button.LocalScale().x, 0.75f, 0.03f);

    // Deactivation in the middle of the swell must restore full size, and a press on the inactive
    // button must not start another squash.
    button.SetActive(false);
    listener.EventPointerDown.Raise();
    world.Step(5);
    EXPECT_EQ(button.LocalScale(), Vector3(1));
}

TEST(SmallComponents, ARendererGetsItsOwnMaterialAndItsPlaceInTheOrder) {
    TestWorld world;
    auto& original = *world
                          .Template(
                              "MeshRenderer: {material: {color: red}}\nMaterialCloner: {}\n"
                              "SortingOrder: {sortingRender: 20, sortingRenderName: GUI, mesh: .}")
                          .GetComponent<MeshRenderer>();
    // The components act on the instantiated copy, so the template's material stays its own and
    // can be compared with the copy's.
    const MeshRenderer& copy = Instantiate(original);
    EXPECT_NE(copy.GetMaterial(), nullptr);
    EXPECT_NE(copy.GetMaterial(), original.GetMaterial());
    EXPECT_EQ(copy.GetSortingLayer(), SortingLayer::GUI);
    EXPECT_EQ(copy.GetSortingOrder(), 20);
    EXPECT_FLOAT_EQ(copy.Owner().LocalPosition().y, 0.02f);
}

TEST(SmallComponents, AMeshMovesToTheFirstNamesakesOfItsBones) {
    TestWorld world;
    auto& fixer = world.Spawn<SkinnedMeshFixer>(R"(
SkinnedMeshRenderer: {}
SkinnedMeshFixer: {skeletonRoot: New, originRenderer: Old, ignoredBones: [New/Hat]}
children:
  - name: Old
    SkinnedMeshRenderer: {bones: [Arm, Tail, Hat, Leg], localBounds: {size: 3}}
    children: [{name: Arm}, {name: Tail}, {name: Hat}, {name: Leg}]
  - name: New
    children: [{name: Leg, children: [{name: Arm}]}, {name: Arm}, {name: Hat}]
)");
    fixer.Fix();
    const auto& target = *fixer.GetComponent<SkinnedMeshRenderer>();
    SceneObject* leg = fixer.Owner().Find("New/Leg");
    // Arm resolves to the one below Leg, because a depth-first walk meets it before the Arm
    // directly under New. Tail has no namesake and Hat is ignored, so both drop out, and the rest
    // keep the order of the old renderer's list.
    EXPECT_EQ(target.Bones(), (std::vector<Ref<SceneObject>>{leg->FindChild("Arm"), leg}));
    EXPECT_EQ(target.LocalBounds().Size, Vector3(3));
}

}  // namespace
}  // namespace knockabout
