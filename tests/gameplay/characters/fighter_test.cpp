/*
 * Puts two fighters in a Ring and checks how they arm themselves, take hits, attack, fall and win.
 * A typical test builds the ring with overrides for the level or the fighters, adds listeners,
 * causes a hit or an attack and moves time on with Step, Run or RunUntil. The outcome is then read
 * from listeners, faces, joint springs, effects or positions. Checks of refused data use a
 * TestWorld and compare its message instead.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_system.h"
#include "engine/fields/fields.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/characters/attacks/attack_settings.h"
#include "gameplay/characters/attacks/character_attack_controller.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/characters/face_controller.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/levels/level.h"
#include "gameplay/levels/props/trigger_base.h"
#include "gameplay/weapons/weapon_base.h"
#include "playtest/fight_watch.h"
#include "support/ring.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

FaceType FaceOf(const CharacterBase& fighter) {
    return fighter.GetFaceController().CurrentFaceType();
}

int PlayingEffects(Ring& ring, std::string_view name) {
    const auto isNamed = [&](const ParticleSystem* effect) { return effect->Owner().Name() == name; };
    return static_cast<int>(std::ranges::count_if(ring.GetScene().FindComponents<ParticleSystem>(), isNamed));
}

class ProbeWeapon final : public WeaponBase {
public:
    void Initialize() override { IsRunning = true; }
    void Dispose() override { IsRunning = false; }

    bool IsRunning = false;
};

// Adds one letter per callback, so a single string tells which callbacks ran, how often and in
// what order.
class ProbeTrigger final : public TriggerBase {
public:
    void AnyCharacterTrigger(CharacterBase&) override { Calls += 'A'; }
    void PlayerCharacterTrigger(CharacterBase&) override { Calls += 'P'; }
    void EnemyCharacterTrigger(CharacterBase&) override { Calls += 'E'; }

    std::string Calls;
};

TEST(Fighter, IsSetOnTheGroundAndHidesItsInfoWithTheInterface) {
    Ring ring;
    EXPECT_NEAR(ring.Player().Owner().Position().y, 0, 0.001);
    const SceneObject& info = *ring.Player().Owner().Find("Info");
    ScreensManager::Instance().SetIsUiActive(false);
    EXPECT_FALSE(info.IsActive());
    ScreensManager::Instance().SetIsUiActive(true);
    EXPECT_TRUE(info.IsActive());
}

TEST(Fighter, StartsItsWeaponsAFrameLaterAndOnlyOneOfEachKindIsHeard) {
    // The three children have the same component and differ in name alone, so that is what sets
    // Gun_R and Gun_L apart from Blade. AddTypes registers ProbeWeapon so that the template can
    // name it.
    const RingOptions armed{.PlayerOverrides = R"(children:
  - {name: Gun_R, ProbeWeapon: {}}
  - {name: Gun_L, ProbeWeapon: {}}
  - {name: Blade, ProbeWeapon: {}})",
                            .AddTypes = [](TypeRegistry& types) { types.Add<ProbeWeapon>(); }};
    const auto states = [](const Ring& ring) {
        std::string text;
        for (const ProbeWeapon* weapon : ring.Player().Owner().GetComponentsInChildren<ProbeWeapon>()) {
            text += !weapon->IsRunning ? "off " : weapon->ShouldPlayAffects ? "loud " : "quiet ";
        }
        return text;
    };
    {
        Ring ring(armed);
        ring.Step(2);
        EXPECT_EQ(states(ring), "loud quiet loud ");
        ring.Enemy().GetHealthComponent().ForceKill();
        EXPECT_EQ(states(ring), "off off off ");
    }
    // Here death comes before the frames in which the weapons would start, and the delayed start
    // must not bring them to life afterwards.
    Ring killedAtOnce(armed);
    killedAtOnce.Player().GetHealthComponent().ForceKill();
    killedAtOnce.Step(2);
    EXPECT_EQ(states(killedAtOnce), "off off off ");
}

TEST(Fighter, SetsOffTriggersByItsTeam) {
    Ring ring({.AddTypes = [](TypeRegistry& types) { types.Add<ProbeTrigger>(); }});
    const auto put = [&](const char* layer, float z) -> ProbeTrigger& {
        return ring.Spawn<ProbeTrigger>(
            fmt::format("{{layer: {}, position: [0, 1.9, {}], SphereCollider: {{radius: 0.1, isTrigger: true}}, "
                        "ProbeTrigger: {{}}}}",
                        layer, z));
    };
    // The player is met at z 0 and the enemy at z 4. The third sphere shares the player's place,
    // so its silence is due to its layer.
    const ProbeTrigger& atPlayer = put("Trigger", 0);
    const ProbeTrigger& atEnemy = put("Trigger", 4);
    const ProbeTrigger& onAnotherLayer = put("Default", 0);
    ring.Run(0.1f);
    EXPECT_EQ(atPlayer.Calls, "AP");
    EXPECT_EQ(atEnemy.Calls, "AE");
    EXPECT_EQ(onAnotherLayer.Calls, "");
}

TEST(Health, GoesBelowZeroDiesOnceAndLeavesTheWinnerDancing) {
    Ring ring({.LevelOverrides = "Level.enemyLevelInfo.startHealth: 10"});
    ring.Run(0.5f);
    HealthComponent& health = ring.Enemy().GetHealthComponent();
    std::vector<std::string> heard;
    health.OnHealthChanged.Add([&](float value) { heard.push_back(fmt::format("{}", value)); });
    health.OnDamage.Add([&](const DamageInfo&) { heard.emplace_back("ouch"); });
    ring.Enemy().OnKilled.Add([&](CharacterBase&) { heard.emplace_back("dead"); });

    // Health goes 10, 6, 2, -2. The third hit kills and still counts as a hit; the fourth finds a
    // dead fighter, returns false and adds nothing to the list.
    for (int hit = 0; hit < 4; ++hit) EXPECT_EQ(Ring::Hit(ring.Enemy(), 1, 4), hit < 3);
    // Each hit reports the new health before the damage, and death comes after both. The -2 shows
    // that health is not clamped at zero.
    EXPECT_THAT(heard, ElementsAre("6", "ouch", "2", "ouch", "-2", "ouch", "dead"));

    const SceneObject& fist = *ring.Player().Owner().Find("RightHand");
    EXPECT_TRUE(ring.RunUntil([&] { return fist.Position().y > 2; }, 2));
    ring.Run(5);
    EXPECT_TRUE(Ring::IsStanding(ring.Player()));
    EXPECT_EQ(FaceOf(ring.Player()), FaceType::Win);
    EXPECT_EQ(FaceOf(ring.Enemy()), FaceType::Death);
}

TEST(Health, TheEffectTellsHowBadTheHitWas) {
    Ring ring({.LevelOverrides = "Level.enemyLevelInfo.startHealth: 30",
               .EnemyOverrides = "HealthComponent: {drippingBloodEffectEnablePercentage: 100}"});
    // Health runs 30, 29, 15, 14 and then below zero. At exactly 15, half of 30, there is no drip
    // yet; at 14 there is. A deadly blow gives HeavyHit even with a force of 1. The counts grow
    // because earlier effects are still in the scene.
    const auto effects = [&] {
        return std::array{PlayingEffects(ring, "Hit"), PlayingEffects(ring, "HeavyHit"), PlayingEffects(ring, "Drip")};
    };
    ring.Enemy().GetHealthComponent().TryDamage({.Force = 1, .Damage = 1, .ForceMultiplier = 1});
    EXPECT_THAT(effects(), ElementsAre(0, 0, 0)) << "no part was hit";
    Ring::Hit(ring.Enemy(), 1, 14);
    EXPECT_THAT(effects(), ElementsAre(1, 0, 0)) << "weak, down to exactly half";
    Ring::Hit(ring.Enemy(), Ring::MinForce, 1);
    EXPECT_THAT(effects(), ElementsAre(1, 1, 1)) << "strong, below half";
    Ring::Hit(ring.Enemy(), 1, 99);
    EXPECT_THAT(effects(), ElementsAre(1, 2, 2)) << "weak but deadly";
}

TEST(Health, AnEnemyThatWouldStartWithNoHealthOrLessIsRefusedAtItsLine) {
    TestWorld world;
    for (const char* health : {"0", "-13"}) {
        // The value stands on the third line of the text built here, after "base" and "set", and
        // the message has to name that line.
        EXPECT_EQ(
            world.Refusal(fmt::format("base: Levels/Fight\nset:\n  Level.enemyLevelInfo.startHealth: {}", health)),
            "Fixture.template:3: Level.enemyLevelInfo.startHealth: must be above 0")
            << health;
    }
}

TEST(Face, ASecondHitDoesNotProlongTheWince) {
    Ring ring({.PlayerOverrides = "HealthComponent: {damageDuration: 0.5}"});
    Ring::Hit(ring.Player(), 1);
    // The first wince lasts until 0.5. The second hit comes at 0.4 and the last check at 0.6, when
    // a restarted wince would still run until 0.9.
    ring.Run(0.4f);
    Ring::Hit(ring.Player(), 1);
    EXPECT_EQ(FaceOf(ring.Player()), FaceType::Hit);
    ring.Run(0.2f);
    EXPECT_EQ(FaceOf(ring.Player()), FaceType::Idle);
}

class EveryAttack : public testing::TestWithParam<std::string> {};
// The empty prefix keeps the test names short, and the lambda ends them with the attack's name,
// which GoogleTest requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, EveryAttack, testing::Values("Jab", "Hook", "Uppercut", "Kick", "Headbutt", "Stomp"),
                         [](const auto& info) { return info.param; });

TEST_P(EveryAttack, LandsOneHitOnAnOpponentInReachAndThenRestoresThePose) {
    // With one attack in the list, CurrentAttack is known before the attack starts, and the
    // settings read from it are the ones behind the hit.
    const std::string onlyThis =
        "AutoDamageController: {enabled: false}\n"
        "CharacterAttackController: {attacks: [Fighters/Attacks/" +
        GetParam() + "]}";
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "the player's" : "the enemy's");
        Ring ring({.Gap = 0.9f, .PlayerOverrides = onlyThis, .EnemyOverrides = onlyThis});
        CharacterBase& attacker = isPlayer ? ring.Player() : ring.Enemy();
        CharacterBase& victim = isPlayer ? ring.Enemy() : ring.Player();
        const AttackSettings& attack = attacker.AttackController().CurrentAttack();
        const DamageInfo& authored = isPlayer ? attack.PlayerDamageInfo : attack.EnemyDamageInfo;
        std::vector<DamageInfo> hits;
        victim.GetHealthComponent().OnDamage.Add([&](const DamageInfo& hit) { hits.push_back(hit); });
        const auto springs = [&] {
            std::vector<float> values;
            for (const auto* joint : attacker.Owner().GetComponentsInChildren<ConfigurableJoint>()) {
                if (joint->ConnectedBody()) values.push_back(joint->AngularXDrive().PositionSpring);
            }
            return values;
        };
        const std::vector<float> restSprings = springs();

        ring.Run(0.5f);
        // Nobody has started the match, so half a second within reach brings no hit. What is
        // counted later comes from the Attack call below.
        EXPECT_TRUE(hits.empty());
        attacker.Attack();
        EXPECT_TRUE(ring.RunUntil([&] { return FaceOf(attacker) == FaceType::Attack; }, 1));
        EXPECT_NE(springs(), restSprings);
        // CanAttack is false during an attack, so its return marks the end. The springs must then
        // equal the first reading exactly, or attacks would slowly change the fighter's stiffness.
        EXPECT_TRUE(ring.RunUntil([&] { return attacker.AttackController().CanAttack(); }, 3));
        EXPECT_EQ(springs(), restSprings);
        EXPECT_EQ(FaceOf(attacker), FaceType::Idle);

        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].Damage, authored.Damage);
        // The force may vary around the authored one: with a force of 50 and 10 percent, anything
        // from 45 to 55 passes.
        EXPECT_NEAR(hits[0].Force, authored.Force, authored.Force * attack.PercentageRandomForce / 100);
        // The fighters face each other along z, so the player pushes towards +z and the enemy
        // towards -z.
        EXPECT_EQ(hits[0].ForceDirection.z, isPlayer ? 1 : -1);
        EXPECT_THAT(App().Audio().History(), testing::Contains(testing::StartsWith("Punch")));
    }
}

TEST(Attacks, StartByThemselvesWithinReachAndAreClosedByDisposal) {
    Ring ring({.Gap = 3});
    ring.Run(0.5f);
    CharacterAttackController& attacks = ring.Player().AttackController();
    EXPECT_TRUE(attacks.CanAttack());
    ring.Player().StartMatch();
    ring.Drag({40, 0});
    ASSERT_TRUE(ring.RunUntil([&] { return !attacks.CanAttack(); }, 3));
    // The fighter chose the moment itself, so the gap has to be about the AttackDistance of the
    // attack it has just begun.
    EXPECT_NEAR(ring.Player().GetMoveController().OffsetToTarget(), attacks.CurrentAttack().AttackDistance, 0.2);

    int finishes = 0;
    attacks.OnAttackFinished.Add([&] { ++finishes; });
    // The second call must change nothing: the first one finishes the running attack, and the
    // listeners are told once.
    ring.Player().Dispose();
    ring.Player().Dispose();
    ring.Run(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(attacks.CanAttack());
}

TEST(Attacks, AKnockDownCutsTheAttackShortAndTheBodyStaysLimpUntilItsPoseReturnsAfterTheFall) {
    Ring ring({.PlayerOverrides = "AutoDamageController: {enabled: false}\n"
                                  "CharacterAttackController: {attacks: [Fighters/Attacks/Jab]}"});
    CharacterBase& fighter = ring.Player();
    const CharacterRagdollController& ragdoll = fighter.CharacterRagdoll();
    CharacterAttackController& attacks = fighter.AttackController();
    const auto springs = [&] {
        std::vector<float> values;
        for (int role = 0; role < CharacterRagdollController::RoleCount; ++role) {
            const auto& joint = ragdoll.Part(CharacterRagdollController::Role(role)).GetConfigurableJoint();
            values.push_back(joint.AngularXDrive().PositionSpring);
            values.push_back(joint.AngularYZDrive().PositionSpring);
        }
        return values;
    };
    const std::vector<float> pose = springs();
    // While the body is limp, each drive is expected to have the same spring of 25, whatever it
    // has in the pose.
    const std::vector<float> limp(pose.size(), 25);
    ring.StartSolo();
    int finishes = 0;
    attacks.OnAttackFinished.Add([&] { ++finishes; });

    fighter.Attack();
    ASSERT_TRUE(ring.RunUntil([&] { return FaceOf(fighter) == FaceType::Attack; }, 1));
    // The strong hit lands in the middle of the attack, and the listener must have heard of the
    // end by the time Hit returns.
    Ring::Hit(fighter, Ring::MinForce);
    EXPECT_EQ(finishes, 1);
    int stiffFrames = 0, attackingFrames = 0;
    // The ragdoll is asked first, so the frame in which the pose returns is neither counted as
    // stiff nor used for an attack. Until then each frame tries to attack, and the counters gather
    // failures to report them once.
    ASSERT_TRUE(ring.RunUntil(
        [&] {
            if (!ragdoll.IsRagdollActive()) return true;
            stiffFrames += springs() != limp;
            fighter.Attack();
            attackingFrames += !attacks.CanAttack();
            return false;
        },
        3));
    EXPECT_EQ(stiffFrames, 0);
    EXPECT_EQ(attackingFrames, 0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(springs(), pose);
    fighter.Attack();
    EXPECT_FALSE(attacks.CanAttack()) << "on its feet again, it attacks";
}

TEST(Attacks, AClipThatWouldNeverEndTheAttackIsRefused) {
    TestWorld world;
    EXPECT_THAT(world.Refusal("{type: AttackSettings, clip: {events: {0: StartAttack}}}", ".asset"),
                testing::HasSubstr("clip: has no event FinishAttack"));
}

TEST(Fight, EndsWithBothFightersAboveTheFloorAndInView) {
    std::uint64_t seed = 0;
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        Ring ring({.Seed = ++seed, .FrameRate = rate});
        ring.GetLevel().StartLevel();
        const auto isOver = [&] {
            ring.Drag({ring.Player().CurrentForward().z * 40, 40});
            for (const CharacterBase* fighter : {&ring.Player(), &ring.Enemy()}) {
                const float height = Ring::Center(*fighter).y;
                // Written as a negation so that a height that is not a number fails as well.
                if (!(height > 0 && height < 6)) ADD_FAILURE() << "a chest is at a height of " << height;
                if (!fighter->GetHealthComponent().IsAlive()) return true;
            }
            // A failure ends the run at once instead of repeating its message frame after frame
            // for up to 45 seconds.
            return testing::Test::HasFailure();
        };
        EXPECT_TRUE(ring.RunUntil(isOver, 45)) << rate;
    }
}

TEST(Fight, ALoserThrownOntoADownedWinnerStaysOnTopWhileItGetsUp) {
    Ring ring({.Gap = 1.2f});
    ring.GetLevel().StartLevel();
    ring.Run(0.5f);
    // Knocks the enemy down first; 0.2 seconds later the player is killed and thrown along its own
    // forward direction, onto the enemy.
    Ring::Hit(ring.Enemy(), 100);
    ring.Run(0.2f);
    CharacterBase& loser = ring.Player();
    Rigidbody& back = loser.CharacterRagdoll().Part(CharacterRagdollController::Chest).GetRigidbody();
    ASSERT_TRUE(
        loser.GetHealthComponent().TryDamage({100, 1000, 1, loser.CurrentForward(), Ring::Center(loser), &back}));

    // A blow drives a fist as deep for a moment, in the fight as well.
    constexpr float Tolerance = 0.1f;
    constexpr int LongestFrames = 15;
    // Counts frames in a row: one frame at or under the tolerance sets it back to 0. A deep
    // overlap may last 15 frames, and the 16th fails.
    int framesInside = 0;
    for (int frame = 0; frame < 300; ++frame) {
        ring.Step();
        const FightWatch::Overlap overlap = FightWatch::DeepestOverlap(loser, ring.Enemy());
        framesInside = overlap.Depth > Tolerance ? framesInside + 1 : 0;
        ASSERT_LE(framesInside, LongestFrames) << "the player's " << overlap.Part->Name() << " is " << overlap.Depth
                                               << " m inside the enemy's " << overlap.OtherPart->Name();
    }
    EXPECT_TRUE(Ring::IsStanding(ring.Enemy()));
}

}  // namespace

}  // namespace knockabout
