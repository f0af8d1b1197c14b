/*
 * Checks the physics world through scenes of a few bodies over one floor whose top lies at height
 * 0. A probe component writes down the contacts it hears, and the tests read that list along with
 * positions and velocities. Covered are contacts and triggers, who collides with whom, forces, the
 * link between bodies and their parents, drawing between steps, rays, shape queries and the parent
 * constraint. Expected figures follow from sizes and gravity by simple sums.
 */
#include "engine/physics/physics_world.h"

#include <gmock/gmock.h>

#include "engine/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/parent_constraint.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/game_time.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Heard keeps all contacts in the order they came, while the three vectors hold just the latest
// collision.
class ContactProbe final : public Component, public IContactListener {
public:
    void OnCollisionBegin(const Collision& collision) override {
        Heard.push_back("hit " + collision.OtherObject.Name());
        Point = collision.Point;
        Normal = collision.Normal;
        RelativeVelocity = collision.RelativeVelocity;
    }
    void OnTriggerBegin(Collider& other) override { Heard.push_back("met " + other.Owner().Name()); }

    std::vector<std::string> Heard;
    Vector3 Point{0};
    Vector3 Normal{0};
    Vector3 RelativeVelocity{0};
};

class Physics : public testing::Test {
protected:
    SceneObject& Put(const std::string& name, const std::string& text) {
        SceneObject& object = World.Spawn(text);
        object.SetName(name);
        return object;
    }
    SceneObject& Ball(const std::string& more = "position: [0, 2.5, 0]") {
        // The extra text is placed inside the same braces, so it must not repeat a key that is
        // already there.
        return Put("Ball", "{Rigidbody: {mass: 2}, SphereCollider: {}, ContactProbe: {}, " + more + "}");
    }
    static const std::vector<std::string>& Heard(const SceneObject& object) {
        return object.GetComponent<ContactProbe>()->Heard;
    }

    TestWorld World{[](TypeRegistry& types) { types.Add<ContactProbe>(); }};
    // Spawned through World, which therefore has to be declared above it.
    SceneObject& Floor =
        Put("Floor", "{layer: Ground, position: [0, -1, 0], BoxCollider: {size: [20, 2, 20]}, ContactProbe: {}}");
};

TEST_F(Physics, ALandingIsReportedOnceToBothSides) {
    SceneObject& ball = Ball();
    World.Run(3);
    // The ball comes to rest one radius, 0.5, above the floor.
    EXPECT_NEAR(ball.Position().y, 0.5, 0.02);
    EXPECT_THAT(Heard(ball), ElementsAre("hit Floor"));
    EXPECT_THAT(Heard(Floor), ElementsAre("hit Ball"));
    const ContactProbe& probe = *ball.GetComponent<ContactProbe>();
    EXPECT_NEAR(probe.Point.y, 0, 0.1);
    EXPECT_NEAR(probe.Normal.y, 1, 0.01);
    // The ball falls 2 from center to center, so it arrives at the root of 2 * 9.81 * 2, about
    // 6.26. The value is positive because it is the floor's motion as seen from the ball.
    EXPECT_NEAR(probe.RelativeVelocity.y, std::sqrt(2 * 9.81 * 2), 0.3);
}

TEST_F(Physics, ATriggerIsPassedThroughAndHeardByTheWholeBody) {
    SceneObject& zone =
        Put("Zone", "{position: [0, 2, 0], CapsuleCollider: {isTrigger: true, direction: X}, ContactProbe: {}}");
    // Lies about 1.13 from the path of the falling sphere, more than the two radii together. On X
    // and on Z alone the gap is just 0.8, so a test of bounding boxes would wrongly report it.
    SceneObject& nearMiss =
        Put("Near", "{position: [0.8, 2, 0.8], SphereCollider: {isTrigger: true}, ContactProbe: {}}");
    SceneObject& body = Put(
        "Body", "{position: [0, 4, 0], Rigidbody: {}, ContactProbe: {}, children: [{name: Limb, SphereCollider: {}}]}");
    World.Run(3);
    // A trigger names the object that carries the collider, while the probe on the body above
    // still hears what its limb touches.
    EXPECT_THAT(Heard(zone), ElementsAre("met Limb"));
    EXPECT_THAT(Heard(body), ElementsAre("met Zone", "hit Floor"));
    EXPECT_THAT(Heard(nearMiss), IsEmpty());
}

TEST_F(Physics, BodiesFallThroughWhatTheyMayNotTouch) {
    SceneObject& byLayer = Ball("position: [-3, 0.5, 0], layer: Trigger");
    SceneObject& byPair = Ball("position: [0, 0.5, 0]");
    SceneObject& switchedOff = Ball("position: [3, 0.5, 0]");
    SceneObject& solid = Ball("position: [6, 0.5, 0]");
    // Lets the balls settle first, so that the two changes below have to undo a contact that
    // already exists.
    World.Run(0.2f);
    App().Physics().IgnoreCollision(*Floor.GetComponent<Collider>(), *byPair.GetComponent<Collider>());
    switchedOff.GetComponent<Collider>()->SetEnabled(false);
    World.Run(1);
    // A second of free fall covers about 4.9, from 0.5 down to roughly -4.4. The solid ball is
    // there to show that the floor still holds.
    for (const SceneObject* ball : {&byLayer, &byPair, &switchedOff}) EXPECT_LT(ball->Position().y, -3);
    EXPECT_NEAR(solid.Position().y, 0.5, 0.02);
}

TEST_F(Physics, ImpulsesAndForcesActInTheNextStepOnly) {
    Rigidbody& body = World.Spawn<Rigidbody>(
        "{position: [0, 5, 0], Rigidbody: {mass: 2, useGravity: false, constraints: PositionY}}");
    body.AddImpulse({4, 4, 0});
    body.AddForce({0, 0, 100});
    // Comes after the impulse and still does not cancel it, since the impulse waits for the next
    // step.
    body.SetVelocity(Vector3(0));
    World.Run(1);
    // The impulse of 4 on a mass of 2 gives 2 along X, and the constraint swallows the Y part. The
    // force of 100 acts for one step of 0.02 s: 100 * 0.02 / 2 is 1. Were it to last the whole
    // second, Z would reach 50.
    EXPECT_LT(glm::distance(body.Velocity(), {2, 0, 1}), 0.001);
}

TEST_F(Physics, OnlyAKinematicBodyFollowsItsParent) {
    SceneObject& parent = World.Spawn("children: [{position: [0, 0.5, 0], Rigidbody: {}, BoxCollider: {}}]");
    SceneObject& box = *parent.Children().front();
    World.Run(0.2f);
    parent.SetPosition({3, 0, 0});
    World.Run(0.2f);
    // The parent moved by 3, but a dynamic body keeps its place in the world.
    EXPECT_NEAR(box.Position().x, 0, 0.01);

    box.GetComponent<Rigidbody>()->SetIsKinematic(true);
    parent.SetPosition({3, 2, 0});
    World.Run(0.5f);
    // The body's height of 0.5 within the parent now counts, on top of the parent's 2.
    EXPECT_NEAR(box.Position().y, 2.5, 0.02);

    box.GetComponent<Rigidbody>()->SetIsKinematic(false);
    World.Run(0.1f);
    // A position set by hand is taken up even by a dynamic body, which then falls from there.
    box.SetPosition({-4, 1, 0});
    World.Run(1);
    EXPECT_LT(glm::distance(box.Position(), {-4, 0.5, 0}), 0.03);
}

TEST_F(Physics, DrawingMovesEveryFrameAndAllStopsAtTimeScaleZero) {
    SceneObject& ball = Ball("position: [0, 50, 0]");
    World.SetFrameRate(144);
    World.Run(0.5f);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = ball.DrawMatrix()[3].y;
        World.Step();
        // After half a second the ball falls at about 5 per second, and each frame must show its
        // share. Drawn at raw physics positions it would stand still in some frames and jump by
        // about 0.1 in others.
        EXPECT_NEAR(before - ball.DrawMatrix()[3].y, 5.1 / 144, 0.005);
    }
    App().Time().SetScale(0);
    // One frame passes before the height is noted, so the comparison covers frames that lie wholly
    // at scale zero.
    World.Step();
    const float height = ball.Position().y;
    World.Run(1);
    EXPECT_EQ(ball.Position().y, height);
}

TEST_F(Physics, ARayFindsTheNearestSurfaceOfItsLayers) {
    Put("Ball", "{position: [0, 3, 0], scale: 2, SphereCollider: {}}");
    Put("Zone", "{position: [0, 6, 0], BoxCollider: {isTrigger: true}}");
    Put("Gem", "{position: [5, 3, 0], rotation: [0, 0, 45], BoxCollider: {}}");
    Put("Log", "{position: [-5, 3, 0], CapsuleCollider: {height: 4, direction: Z}}");
    const auto cast = [](Vector3 from, float reach = 100, LayerMask layers = LayerMask::All(),
                         TriggerQuery triggers = TriggerQuery::Ignore) {
        const auto hit = App().Physics().Raycast({from, -Axis::Up}, reach, layers, triggers);
        // Takes the absolute value so that a floor hit a hair below zero does not print as -0.0.
        return hit ? fmt::format("{} {:.1f}", hit->HitCollider->Owner().Name(), std::abs(hit->Point.y)) : "";
    };
    EXPECT_EQ(cast({0, 10, 0}), "Ball 4.0");
    // The ball has radius 1, so at 0.6 from its middle the surface is 0.8 up: 3 + 0.8.
    EXPECT_EQ(cast({0.6, 10, 0}), "Ball 3.8");
    // Half the diagonal of the tilted box is 0.707. At 0.2 off the middle that leaves about 0.5
    // above 3.
    EXPECT_EQ(cast({5.2, 10, 0}), "Gem 3.5");
    // The straight part of the log reaches 1.5 each way along Z, so at 1.4 the ray still meets the
    // full radius.
    EXPECT_EQ(cast({-5, 10, 1.4}), "Log 3.5");
    // The top of the ball is 6 away, just out of reach.
    EXPECT_EQ(cast({0, 10, 0}, 5.9f), "");
    // A ray that starts inside a shape does not hit it and goes on to the floor.
    EXPECT_EQ(cast({0, 3, 0}), "Floor 0.0");
    EXPECT_EQ(cast({0, 10, 0}, 100, App().Layers().MaskOf("Ground")), "Floor 0.0");
    EXPECT_EQ(cast({0, 10, 0}, 100, LayerMask::All(), TriggerQuery::Include), "Zone 6.5");
}

TEST_F(Physics, AColliderKnowsItsBoundsAndClosestPointEvenWhenOff) {
    const Collider& log =
        World.Spawn<Collider>("{scale: 2, CapsuleCollider: {direction: X, center: [0, 1, 0], enabled: false}}");
    EXPECT_LT(glm::distance(log.GetBounds().Size, {4, 2, 2}), 0.001);
    // Scaled by 2, the log has its middle at height 2 and a radius of 1, so its top is at 3. A
    // point inside is returned unchanged, as the next check shows.
    EXPECT_LT(glm::distance(log.ClosestPoint({0.5, 9, 0}), {0.5, 3, 0}), 0.001);
    EXPECT_EQ(log.ClosestPoint({0, 2.5, 0}), Vector3(0, 2.5, 0));
}

TEST_F(Physics, AColliderTellsHowFarAnotherReachesIntoIt) {
    const auto shape = [&](const std::string& text) { return World.Spawn<Collider>(text).WorldShape(); };
    const Shape ball = shape("{SphereCollider: {}}");
    EXPECT_NEAR(ball.Depth(shape("{position: [0.8, 0, 0], SphereCollider: {}}")), 0.2, 0.001);
    // The underside of the box is at 0.4 and the top of the ball at 0.5.
    EXPECT_NEAR(ball.Depth(shape("{position: [0.1, 0.9, 0.2], BoxCollider: {}}")), 0.1, 0.001);
    EXPECT_EQ(ball.Depth(shape("{position: [1.2, 0, 0], SphereCollider: {}}")), 0);
    // The log's middle runs through the box: it has 0.3 to go along X to leave it, and then its radius.
    const Shape log = shape("{CapsuleCollider: {height: 2}}");
    // Leaving along Z would take 0.4, so X is the shorter way out.
    EXPECT_NEAR(log.Depth(shape("{position: [0.2, 0, 0.1], BoxCollider: {}}")), 0.8, 0.001);
}

TEST_F(Physics, AParentConstraintBlendsToItsSourceAndLetsGo) {
    ParentConstraint& constraint = World.Spawn<ParentConstraint>(R"(children:
  - {name: Hand, position: [4, 0, 0], rotation: [0, 90, 0]}
  - {position: [0, 2, 0], ParentConstraint: {source: Hand, positionOffset: [0, 0, 2]}})");
    World.Step();
    // The hand is turned 90 degrees about Y, which swings the offset of 2 from Z onto X: 4 + 2.
    EXPECT_LT(glm::distance(constraint.Owner().Position(), {6, 0, 0}), 0.001);
    constraint.SetWeight(0.5f);
    // Several steps, because the blend must start from the resting place each time. Blending from
    // the last result would creep on towards the hand instead of staying half way at (3, 1, 0).
    World.Step(3);
    EXPECT_LT(glm::distance(constraint.Owner().Position(), {3, 1, 0}), 0.001);
    EXPECT_NEAR(constraint.Owner().EulerAngles().y, 45, 0.1);
    constraint.SetConstraintActive(false);
    World.Step();
    // Letting go restores the resting place exactly, not the last blended one.
    EXPECT_EQ(constraint.Owner().Position(), Vector3(0, 2, 0));
}

}  // namespace

}  // namespace knockabout
