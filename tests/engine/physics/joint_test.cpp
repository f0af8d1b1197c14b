/*
 * Stands a jointed puppet on a floor and checks that its joints hold, aim, limit and release as
 * they should. A table of limbs is written out as scene text, one rigid body and joint per row,
 * and spawned in a test world. The tests then change targets or drives, run the simulation for
 * some seconds and measure where the parts ended up.
 */
#include <gtest/gtest.h>

#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/game_time.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

// One row of the puppet. Center and JointHeight are heights in the upright pose of the whole body,
// not relative to the parent. Limits are in degrees. Target is the X part of a rotation whose W is
// 1, so 0.9 means 2 * atan(0.9), about 84 degrees.
struct Limb {
    const char* Name;
    Vector2 Center;
    Vector3 Size;
    float Mass;
    const char* Parent;
    float JointHeight;
    Vector2 Limits;
    float Spring;
    float Target;
};

const Limb Limbs[] = {
    {"Chest", {0, 1.4}, {0.44, 0.44, 0.28}, 3, "Pelvis", 1.15f, {-35, 35}, 500, 0},
    {"ArmR", {0.3, 1.39}, {0.12, 0.3, 0.12}, 0.8f, "Chest", 1.54f, {-170, 80}, 60, 0.3f},
    {"ArmL", {-0.3, 1.39}, {0.12, 0.3, 0.12}, 0.8f, "Chest", 1.54f, {-170, 80}, 60, 0.3f},
    {"ForearmR", {0.3, 1.07}, {0.12, 0.32, 0.12}, 0.8f, "ArmR", 1.24f, {-140, 0}, 60, 0.9f},
    {"ForearmL", {-0.3, 1.07}, {0.12, 0.32, 0.12}, 0.8f, "ArmL", 1.24f, {-140, 0}, 60, 0.9f},
    {"ThighR", {0.12, 0.73}, {0.16, 0.38, 0.16}, 1.5f, "Pelvis", 0.94f, {-100, 45}, 300, 0.16f},
    {"ThighL", {-0.12, 0.73}, {0.16, 0.38, 0.16}, 1.5f, "Pelvis", 0.94f, {-100, 45}, 300, -0.08f},
    {"ShinR", {0.12, 0.32}, {0.14, 0.38, 0.14}, 1, "ThighR", 0.52f, {0, 120}, 300, -0.08f},
    {"ShinL", {-0.12, 0.32}, {0.14, 0.38, 0.14}, 1, "ThighL", 0.52f, {0, 120}, 300, -0.08f},
    {"FootR", {0.12, 0.05}, {0.16, 0.1, 0.28}, 1, "ShinR", 0.11f, {-35, 35}, 100, 0},
    {"FootL", {-0.12, 0.05}, {0.16, 0.1, 0.28}, 1, "ShinL", 0.11f, {-35, 35}, 100, 0},
};

/// A twelve-part body on a floor, held up by nothing but its drives.
class Puppet : public TestWorld {
public:
    Puppet() {
        std::string text = R"(children:
  - {name: Floor, position: [0, -1, 0], BoxCollider: {size: [40, 2, 40], friction: 0.8}}
  - name: Pelvis
    position: [0, 1.02, 0]
    Rigidbody: {mass: 3, drag: 0.35, inertiaScale: 3, constraints: PositionX}
    BoxCollider: {size: [0.38, 0.22, 0.26]}
    ConfigurableJoint:
      angularXDrive: {positionSpring: 1000}
      angularYZDrive: {positionSpring: 300, positionDamper: 100}
)";
        for (const Limb& limb : Limbs) {
            // Doubled braces come out as single ones. The indentation has to match that of the
            // list above, which these entries continue. All parts are siblings, tied by joints
            // alone.
            text += fmt::format(R"(  - name: {}
    position: [{}, {}, 0]
    Rigidbody: {{mass: {}, drag: 0.35, inertiaScale: 3}}
    BoxCollider: {{size: [{}, {}, {}], friction: 0.8}}
    ConfigurableJoint:
      connectedBody: {}
      anchor: [0, {}, 0]
      xLimits: [{}, {}]
      drives: {{positionSpring: {}, positionDamper: 5}}
      targetRotation: [{}, 0, 0, 1]
)",
                                limb.Name, limb.Center.x, limb.Center.y, limb.Mass, limb.Size.x, limb.Size.y,
                                limb.Size.z, limb.Parent, limb.JointHeight - limb.Center.y, limb.Limits.x,
                                limb.Limits.y, limb.Spring, limb.Target);
        }
        _root = &Spawn(text);
    }

    SceneObject& Root() { return *_root; }
    SceneObject& Part(const char* name) { return *_root->Find(name); }
    void Aim(const char* name, Quaternion target) {
        Part(name).GetComponent<ConfigurableJoint>()->SetTargetRotation(target);
    }

    /// Degrees by which a limb is swung forward of its parent.
    float Swing(const char* name, const char* parent) {
        // The limb's downward direction, seen in the frame of its parent. Hanging straight down is
        // (0, -1, 0) and gives 0 degrees; pointing forward is (0, 0, 1) and gives 90.
        const Vector3 along = glm::conjugate(Part(parent).Rotation()) * -Part(name).Up();
        return glm::degrees(std::atan2(along.z, -along.y));
    }

private:
    Ref<SceneObject> _root;
};

TEST(Joints, ABodyStandsOnItsDrives) {
    // A thousand steps of the longer kind and two thousand of the shorter, since drives that are
    // stable at one step length may not be at another.
    for (const auto& [step, seconds] : {std::pair(0.02f, 20.0f), std::pair(0.001f, 2.0f)}) {
        Puppet puppet;
        App().Time().SetFixedStep(step);
        puppet.Run(seconds);
        EXPECT_NEAR(puppet.Part("Chest").Position().y, 1.4, 0.08) << step;
        EXPECT_NEAR(puppet.Part("Chest").Position().z, 0, 0.5) << step;
    }
}

TEST(Joints, ALimbFollowsItsTargetAsFarAsItsLimit) {
    Puppet puppet;
    // The quaternion is given W first and need not have unit length: equal W and X make a quarter
    // turn.
    puppet.Aim("ArmR", {1, 1, 0, 0});
    puppet.Aim("ForearmR", {1, -1, 0, 0});
    puppet.Run(2);
    EXPECT_NEAR(puppet.Swing("ArmR", "Chest"), 90, 8);
    // Limits count the other way from Swing. The arm's 90 degrees forward is -90, inside its -170
    // to 80. The forearm is asked for +90, beyond its upper limit of 0, and so stays straight.
    EXPECT_NEAR(puppet.Swing("ForearmR", "ArmR"), 0, 3);
    // The joint lies at height 1.24: 0.15 below the center of the upper arm and 0.17 above that of
    // the forearm. Both points must still meet.
    const Vector3 elbow = puppet.Part("ArmR").TransformPoint({0, -0.15, 0});
    EXPECT_LT(glm::distance(elbow, puppet.Part("ForearmR").TransformPoint({0, 0.17, 0})), 0.01);
}

TEST(Joints, ARawTargetYOfMinus180TurnsTheBodyRound) {
    Puppet puppet;
    // With W at 1 and Y at -180, scaling to unit length leaves W near 0.006, a turn of about 179.4
    // degrees.
    puppet.Aim("Pelvis", {1, 0, -180, 0});
    puppet.Run(3);
    EXPECT_LT(puppet.Part("Pelvis").Forward().z, -0.95);
    EXPECT_NEAR(puppet.Part("Pelvis").Position().x, 0, 0.001);
}

TEST(Joints, TheSameShoveGivesTheSameFallWhereverTheBodiesAreInMemory) {
    std::vector<Vector3> ends;
    std::vector<std::vector<char>> clutter;
    for (std::size_t run = 0; run < 3; ++run) {
        // Blocks of differing sizes stay allocated across the runs, so that each puppet is likely
        // to land at other addresses.
        for (std::size_t size = 16; size < 2000; size += 7 + run) clutter.emplace_back(size);
        Puppet puppet;
        // Without this drive the pelvis no longer resists pitching forward, and the shove can
        // topple the body.
        puppet.Part("Pelvis").GetComponent<ConfigurableJoint>()->SetAngularXDrive({});
        puppet.Part("Chest").GetComponent<Rigidbody>()->AddImpulse({3, 10, 30});
        puppet.Run(3);
        ends.push_back(puppet.Part("ForearmL").Position());
    }
    // Shows that the body really was thrown, so the exact equality below does not just compare
    // puppets that stood still.
    EXPECT_GT(ends[0].z, 1);
    EXPECT_TRUE(ends[0] == ends[1] && ends[1] == ends[2]);
}

TEST(Joints, LosingAPartLetsGoOfWhatHungOnIt) {
    Puppet puppet;
    puppet.Run(0.2f);
    Destroy(&puppet.Part("ArmR"));
    puppet.Run(2);
    // The forearm is no child of the arm and so outlives it. It began at a height of 1.07 and must
    // now lie near the floor.
    EXPECT_LT(puppet.Part("ForearmR").Position().y, 0.3);
}

}  // namespace

}  // namespace knockabout
