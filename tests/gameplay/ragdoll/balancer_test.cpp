/*
 * Knocks fighters about in a Ring, often at several frame rates, and checks how the ragdoll
 * stands, walks, falls limp and gets up. Ring::Hit starts a fall, Run or RunUntil lets it play
 * out, and the outcome is read from the height of the body's centre, from IsStanding and from the
 * joint drives, which change when a limb goes limp. Overrides given to the Ring set the length of
 * a fall, the level's time scale or the enemy's behaviour. The last tests check the part list, the
 * speed clamp and the pose converter in a plain TestWorld.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/random_source.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time/time_manager.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/levels/level.h"
#include "gameplay/ragdoll/ragdoll_skeleton_converter.h"
#include "support/ring.h"

namespace knockabout {
namespace {

using Ragdoll = CharacterRagdollController;

ConfigurableJoint& JointOf(const CharacterBase& fighter, Ragdoll::Role role) {
    return fighter.CharacterRagdoll().Part(role).GetConfigurableJoint();
}

/// Whether the fighter gets on its feet in time, and is still on them a moment later.
bool GetsUp(Ring& ring, const CharacterBase& fighter) {
    const bool isUp = ring.RunUntil([&] { return Ring::IsStanding(fighter); }, 3);
    // Being upright once is not enough, as a body can swing through that pose and fall again.
    ring.Run(1);
    return isUp && Ring::IsStanding(fighter);
}

/// Frames stepped until the fighter stands, as seconds at `rate`; five at most.
float SecondsUntilStanding(Ring& ring, const CharacterBase& fighter, int rate) {
    int frames = 0;
    // A fighter that never stands gives 5 seconds, above the limits its callers set, so their
    // tests fail instead of hanging. At 60 frames a second, 45 frames give 0.75.
    while (!Ring::IsStanding(fighter) && frames < 5 * rate) {
        ring.Step();
        ++frames;
    }
    return static_cast<float>(frames) / static_cast<float>(rate);
}

class BalancerAtFrameRate : public testing::TestWithParam<int> {
protected:
    static float Rate() { return static_cast<float>(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(, BalancerAtFrameRate, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_P(BalancerAtFrameRate, LeftAloneAFighterStandsStillAlsoInSlowMotion) {
    Ring ring({.FrameRate = Rate()});
    ring.StartSolo();
    ring.Run(15);
    EXPECT_LT(glm::distance(Ring::Center(ring.Player()), {0, 1.38, 0}), 0.4);
    TimeManager::Instance().SetTimeScale(0.05f);
    ring.Run(6);
    EXPECT_NEAR(Ring::Center(ring.Player()).y, 1.38, 0.12);
}

TEST_P(BalancerAtFrameRate, DraggedItWalksEitherWayOnAlternatingStepsWhicheverWayItFaces) {
    for (const float side : {1.0f, -1.0f}) {
        Ring ring({.FrameRate = Rate()});
        ring.StartSolo(side);
        ring.Run(1.5f);
        const Ragdoll& ragdoll = ring.Player().CharacterRagdoll();
        EXPECT_GT(ragdoll.Root().Forward().z * side, 0.9);
        const auto isRightAhead = [&] {
            return ragdoll.Part(Ragdoll::FootR).Owner().Position().z >
                   ragdoll.Part(Ragdoll::FootL).Owner().Position().z;
        };

        // A finger held still where it landed pushes toward +Z.
        for (const float drag : {-1.0f, 0.0f, 1.0f}) {
            SCOPED_TRACE(fmt::format("facing {}, dragged {}", side, drag));
            const float way = drag < 0 ? -1.0f : 1.0f;
            // The finger of the round before is still down at -40, so it is lifted first and lands
            // anew.
            if (drag == 0) ring.LetGo();
            ring.Drag({drag * 40, 0});
            ring.Run(1);
            // The second before this gives the fighter time to turn from its last direction, so
            // the distance measures walking that is under way.
            const float start = Ring::Center(ring.Player()).z;
            int passes = 0;
            for (int frame = 0; frame < 3 * GetParam(); ++frame) {
                const bool wasRightAhead = isRightAhead();
                ring.Step();
                // Counts the frames in which the feet change places along Z. Six in three seconds
                // means that they alternate, where a shuffle with the same foot in front would
                // count none.
                passes += isRightAhead() != wasRightAhead;
                ASSERT_TRUE(Ring::IsStanding(ring.Player()));
            }
            EXPECT_GE((Ring::Center(ring.Player()).z - start) * way, 3);
            EXPECT_GE(passes, 6);
        }
    }
}

TEST_P(BalancerAtFrameRate, KnockedDownThePlayerGetsUpOnlyByDraggingUp) {
    Ring ring({.FrameRate = Rate()});
    ring.StartSolo();
    for (const float way : {1.0f, -1.0f, 1.0f}) {
        Ring::Hit(ring.Player(), App().Random().Range(60.0f, 110.0f));
        ring.Run(3);
        // Three seconds without a drag leave the player down, so it is the drag that raises it.
        // Its sideways part changes sign from round to round, and its upward part stays.
        EXPECT_TRUE(ring.Player().CharacterRagdoll().IsFall());
        ring.Drag({way * 40, 40});
        EXPECT_TRUE(GetsUp(ring, ring.Player()));
        ring.LetGo();
        ring.Run(1);
    }
}

TEST_P(BalancerAtFrameRate, TheEnemyGetsUpByItself) {
    Ring ring({.FrameRate = Rate(), .EnemyOverrides = R"(EnemyImplementation:
  enemySettings: {base: Fighters/Enemies/Brawler, probabilityBackDirection: 0, probabilityIdle: 100})"});
    ring.GetLevel().StartLevel();
    ring.Run(1);
    for (const Ragdoll::Role part : {Ragdoll::Chest, Ragdoll::Pelvis, Ragdoll::ForearmL}) {
        Ring::Hit(ring.Enemy(), 100, 0, part);
        // The body must be seen to go down first, or GetsUp could succeed at once on a fighter
        // that has not yet begun to fall.
        EXPECT_TRUE(ring.RunUntil([&] { return Ring::Center(ring.Enemy()).y < 0.9; }, 2));
        EXPECT_TRUE(GetsUp(ring, ring.Enemy()));
    }
}

TEST(Balancer, OnlyAStrongHitLeavesTheBodyLimpAndASecondStartsTheTimeAgain) {
    // With the level's time scale at 1, the waits below can be set directly against a fallDuration
    // of 1.
    Ring ring({.LevelOverrides = "Level.timeScale.timeScale: 1",
               .PlayerOverrides = "CharacterRagdollController: {fallDuration: 1}"});
    ring.StartSolo();
    // This is a copy from before the first hit. The knee counts as limp while its drive differs
    // from it.
    const JointDrive kneeDrive = JointOf(ring.Player(), Ragdoll::ShinR).AngularXDrive();
    const auto isLimp = [&] { return JointOf(ring.Player(), Ragdoll::ShinR).AngularXDrive() != kneeDrive; };

    Ring::Hit(ring.Player(), Ring::MinForce - 1);
    EXPECT_FALSE(isLimp());
    Ring::Hit(ring.Player(), Ring::MinForce);
    ring.Run(0.5f);
    Ring::Hit(ring.Player(), Ring::MinForce);
    // This is 1.4 seconds after the first strong hit but 0.9 after the second, so the knee is
    // still limp. At 1.1 after the second its drive is back.
    ring.Run(0.9f);
    EXPECT_TRUE(isLimp());
    ring.Run(0.2f);
    EXPECT_FALSE(isLimp());
}

TEST(Balancer, DeathIsLimpForGood) {
    Ring ring;
    ring.Run(0.5f);
    // The last number is the damage, enough to kill at once.
    Ring::Hit(ring.Enemy(), 80, 1000);
    ring.Run(4);
    EXPECT_LT(Ring::Center(ring.Enemy()).y, 0.5);
    EXPECT_EQ(JointOf(ring.Enemy(), Ragdoll::Pelvis).AngularXDrive().PositionSpring, 0);
    EXPECT_EQ(JointOf(ring.Enemy(), Ragdoll::Chest).AngularXDrive().PositionSpring, 25);
    EXPECT_EQ(ring.Enemy().CharacterRagdoll().Part(Ragdoll::Pelvis).GetRigidbody().Constraints(),
              RigidbodyConstraints::None);
}

TEST(Balancer, AKnockedOutFighterFallsWhereItStoodAndAlsoWhenItLeantOnTheWinner) {
    struct Case {
        const char* Name;
        float Gap;
        bool IsPushing;
    };
    // At a gap of 0.9 the drag pushes the player into the enemy, whose body could prop it up after
    // death.
    for (const Case& fight : {Case{"left alone", 4, false}, Case{"pushing into the winner", 0.9f, true}}) {
        SCOPED_TRACE(fight.Name);
        Ring ring({.Gap = fight.Gap, .EnemyOverrides = R"(EnemyImplementation:
  enemySettings: {base: Fighters/Enemies/Brawler, probabilityBackDirection: 0, probabilityIdle: 100})"});
        ring.GetLevel().StartLevel();
        if (fight.IsPushing) ring.Drag({40, 0});
        ring.Run(1.5f);
        ring.Player().GetHealthComponent().ForceKill();
        ring.LetGo();
        EXPECT_TRUE(ring.RunUntil([&] { return Ring::Center(ring.Player()).y < 0.6; }, 2.5f));
    }
}

TEST(Balancer, WhenTheFightEndsAKnockedDownSurvivorGetsUpAndOnlyThenDancesButTheDeadStayLimp) {
    Ring ring({.PlayerOverrides = "CharacterRagdollController: {fallDuration: 1}",
               .EnemyOverrides = "CharacterRagdollController: {fallDuration: 1}"});
    ring.Run(0.5f);
    Ring::Hit(ring.Player(), Ring::MinForce);
    Ring::Hit(ring.Enemy(), Ring::MinForce);
    ring.Run(0.3f);
    // Falls last 1 second here, so both fighters are still down when the enemy dies 0.3 seconds in
    // and the fight ends.
    Ring::Hit(ring.Enemy(), Ring::MinForce, 1000);
    ASSERT_FALSE(ring.Enemy().GetHealthComponent().IsAlive());
    const Ragdoll& survivor = ring.Player().CharacterRagdoll();
    const Animator& dance = *ring.Player().Owner().GetComponent<Animator>();
    EXPECT_FALSE(ring.Player().Owner().Find("Info")->IsActive());
    ASSERT_TRUE(ring.RunUntil([&] { return dance.IsEnabled(); }, 3));
    // The animator and the ragdoll would fight over the same body, so the fall must be over at the
    // moment the animator is enabled.
    EXPECT_FALSE(survivor.IsRagdollActive() || survivor.IsFall());
    EXPECT_TRUE(GetsUp(ring, ring.Player()));
    EXPECT_TRUE(ring.Enemy().CharacterRagdoll().IsRagdollActive());
    EXPECT_EQ(JointOf(ring.Enemy(), Ragdoll::Pelvis).AngularXDrive().PositionSpring, 0);
}

TEST(Balancer, ADownedWinnerGetsUpAsFastAtAnyFrameRate) {
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "the player won" : "the enemy won");
        std::vector<float> seconds;
        for (const int rate : {24, 30, 60, 144, 165}) {
            Ring ring({.FrameRate = static_cast<float>(rate), .LevelOverrides = "Level.timeScale.timeScale: 1"});
            CharacterBase& winner = isPlayer ? ring.Player() : ring.Enemy();
            CharacterBase& loser = isPlayer ? ring.Enemy() : ring.Player();
            ring.Run(0.5f);
            Ring::Hit(winner, 100);
            ring.Run(1.5f);
            ASSERT_TRUE(winner.CharacterRagdoll().IsFall()) << rate;
            // With the fight over, the winner must get up unaided, even the player, who needs a
            // drag while it goes on.
            loser.GetHealthComponent().ForceKill();
            seconds.push_back(SecondsUntilStanding(ring, winner, rate));
            ring.Run(1);
            EXPECT_TRUE(Ring::IsStanding(winner)) << rate;
        }
        // Both the slowest time and the spread are held down. A balance that worked per frame
        // instead of per second could pass at one rate and drift apart at the others.
        const auto [fastest, slowest] = std::ranges::minmax(seconds);
        EXPECT_LT(slowest, 1.2f) << fmt::format("{}", fmt::join(seconds, " s, "));
        EXPECT_LT(slowest - fastest, 0.3f) << fmt::format("{}", fmt::join(seconds, " s, "));
    }
}

TEST(Balancer, AKnockedDownEnemyGetsUpAsFastAtAnyFrameRate) {
    std::vector<float> seconds;
    for (const int rate : {24, 30, 60, 144, 165}) {
        Ring ring({.FrameRate = static_cast<float>(rate), .EnemyOverrides = R"(EnemyImplementation:
  enemySettings: {base: Fighters/Enemies/Brawler, probabilityBackDirection: 0, probabilityIdle: 100})"});
        ring.GetLevel().StartLevel();
        ring.Run(1);
        Ring::Hit(ring.Enemy(), 100);
        // Counting starts from a body that is already down, so the time of the fall itself is left
        // out.
        ASSERT_TRUE(ring.RunUntil([&] { return Ring::Center(ring.Enemy()).y < 0.9; }, 2)) << rate;
        seconds.push_back(SecondsUntilStanding(ring, ring.Enemy(), rate));
    }
    const auto [fastest, slowest] = std::ranges::minmax(seconds);
    EXPECT_LT(slowest, 2.0f) << fmt::format("{}", fmt::join(seconds, " s, "));
    EXPECT_LT(slowest - fastest, 0.3f) << fmt::format("{}", fmt::join(seconds, " s, "));
}

TEST(Balancer, TheRiflePoseOutlastsAnAttack) {
    Ring ring;
    ring.StartSolo();
    const float rest = JointOf(ring.Player(), Ragdoll::UpperArmR).TargetRotation().x;
    ring.Player().CharacterRagdoll().SwitchRifleActivity(true);
    ring.Player().Attack();
    ring.Run(1.5f);
    // After an attack the arm has to be at the rifle's 0.5 and not at rest. The rest value comes
    // back when the rifle is switched off.
    EXPECT_EQ(JointOf(ring.Player(), Ragdoll::UpperArmR).TargetRotation().x, 0.5f);
    ring.Player().CharacterRagdoll().SwitchRifleActivity(false);
    EXPECT_EQ(JointOf(ring.Player(), Ragdoll::UpperArmR).TargetRotation().x, rest);
}

TEST(Balancer, ABodyWithoutTwelvePartsIsRefused) {
    TestWorld world;
    const std::string refusal =
        world.Refusal("base: Fighters/Player\nCharacterRagdollController: {jointParts: [Chest]}");
    EXPECT_NE(refusal.find("jointParts: needs exactly twelve parts"), std::string::npos) << refusal;
}

TEST(RigidbodyClamper, HoldsBothSpeedsToTheirLimits) {
    TestWorld world;
    Rigidbody& body = world.Spawn<Rigidbody>(R"(
Rigidbody: {useGravity: false, angularDrag: 0}
RigidbodyClamper: {clampInfos: [{type: Velocity, maxValue: 5}, {type: AngularVelocity, maxValue: 2}]})");
    // The velocity has length 50 and is scaled to 5 with its direction kept, so (30, 40) becomes
    // (3, 4), not (5, 5) as a clamp on each axis would give. Gravity and angular drag are off so
    // that they do not alter the speeds as well.
    body.SetVelocity({30, 40, 0});
    body.SetAngularVelocity({0, 9, 0});
    world.Run(0.1f);
    EXPECT_LT(glm::distance(body.Velocity(), {3, 4, 0}), 0.001);
    EXPECT_NEAR(body.AngularVelocity().y, 2, 0.001);
}

TEST(RagdollSkeletonConverter, CopiesThePoseOfBonesWhoseNamesMatch) {
    TestWorld world;
    auto& converter = world.Spawn<RagdollSkeletonConverter>(R"(
RagdollSkeletonConverter: {fromRagdollRoot: From, toRagdollRoot: To, checkType: ContainsInTo, shouldRename: true}
children:
  - {name: From, children: [{name: Arm, position: [1, 2, 3]}]}
  - {name: To, scale: 2, children: [{name: RigLeg}, {name: RigArm}]})");
    // RigArm contains Arm, so it takes that bone's pose and name. The copied (1, 2, 3) ends as (2,
    // 4, 6) once FixScale has dealt with To's scale of 2. RigLeg matches nothing and stays put
    // under its own name.
    converter.ChangeRig();
    converter.FixScale();
    EXPECT_EQ(converter.Owner().Find("To/Arm")->LocalPosition(), Vector3(2, 4, 6));
    EXPECT_EQ(converter.Owner().Find("To/RigLeg")->Position(), Vector3(0));
}

}  // namespace

}  // namespace knockabout
