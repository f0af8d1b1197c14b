/*
 * Tests how an enemy chooses between moving, idling, backing off and attacking. The first test
 * counts the outcome of every possible roll, and the others put an enemy and a player in a Ring
 * and watch the state reported by BotStateTransition. There the level has to be started before the
 * enemy acts. Settings with extreme probabilities keep the random choices from swaying the
 * results.
 */
#include <gtest/gtest.h>

#include "gameplay/bots/bot_state_transition.h"
#include "gameplay/bots/enemy_settings.h"
#include "gameplay/characters/attacks/character_attack_controller.h"
#include "gameplay/levels/level.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"
#include "support/ring.h"

namespace knockabout {
namespace {

/// Overrides for an enemy with this temperament, who only jabs and whose reflexes do not attack for it.
std::string Temperament(const std::string& fields) {
    // The fields end up beside the base inside enemySettings, so "probabilityIdle: 100" adjusts
    // the Brawler and leaves its other settings as they are.
    return "AutoDamageController: {enabled: false}\n"
           "CharacterAttackController: {attacks: [Fighters/Attacks/Jab]}\n"
           "EnemyImplementation: {enemySettings: {base: Fighters/Enemies/Brawler, " +
           fields + "}}";
}

TEST(Enemy, StandingTakesOneRollMoreThanItsPercentage) {
    struct Case {
        int Back, Idle;
        std::array<int, 3> ForwardBackIdle;
    };
    TestWorld world;
    // With 30 and 20, back takes 30 rolls, idle takes 21 and forward the remaining 49. With back
    // at 100 no roll is left over, so idle loses its extra one.
    for (const Case& row : {Case{30, 20, {49, 30, 21}}, Case{0, 0, {99, 0, 1}}, Case{100, 0, {0, 100, 0}}}) {
        const auto& settings = world.Make<EnemySettings>(fmt::format(
            "{{type: EnemySettings, probabilityBackDirection: {}, probabilityIdle: {}}}", row.Back, row.Idle));
        std::array<int, 3> counts{};
        // The counts are indexed by the state's value minus one, so a roll must yield one of the
        // three states that follow None.
        for (int roll = 0; roll < 100; ++roll)
            ++counts[static_cast<int>(MovingBotState::StateForRoll(roll, settings)) - 1];
        EXPECT_EQ(counts, row.ForwardBackIdle);
    }
}

TEST(Enemy, WaitsForTheStartThenWalksUpAndAttacksUntilThePlayerIsGone) {
    Ring ring({.PlayerOverrides = "AutoDamageController: {enabled: false}",
               .EnemyOverrides =
                   Temperament("maxDistanceToEnemyForAttack: 2, probabilityBackDirection: 0, probabilityIdle: 0")});
    const BotStateTransition& mind = *ring.Enemy().GetComponent<BotStateTransition>();
    ring.Run(1);
    EXPECT_EQ(mind.CurrentBotState(), BotState::None);
    EXPECT_NEAR(Ring::Center(ring.Enemy()).z, 4, 0.3);

    ring.GetLevel().StartLevel();
    ring.Step();
    EXPECT_EQ(mind.CurrentBotState(), BotState::Moving);
    ASSERT_TRUE(ring.RunUntil([&] { return mind.CurrentBotState() == BotState::Attack; }, 4));
    // The attack begins as soon as the distance falls to the configured reach of 2, starting from
    // about 4.
    EXPECT_NEAR(glm::distance(Ring::Center(ring.Enemy()), Ring::Center(ring.Player())), 2, 0.1);

    // After each attack it passes through Moving, and goes straight into the next.
    EXPECT_TRUE(ring.RunUntil([&] { return mind.CurrentBotState() == BotState::Moving; }, 2));
    ring.Step();
    EXPECT_EQ(mind.CurrentBotState(), BotState::Attack);

    // A kinematic body is not driven by forces, so the player stays where the next line puts it,
    // far outside the reach of 2.
    ring.Player().CharacterRagdoll().SetKinematic(true);
    ring.Player().Owner().SetPosition({0, 0, -10});
    ring.Step();
    EXPECT_EQ(mind.CurrentBotState(), BotState::Moving);
    // The state changes within one frame, but the attack already begun still blocks a new one.
    EXPECT_FALSE(ring.Enemy().AttackController().CanAttack()) << "the attack runs to its end";
}

TEST(Enemy, KnockedLimpWithinReachItLeavesItsAttackStateUntilItHasItsStrengthBack) {
    Ring ring({.Gap = 1.2f,
               .PlayerOverrides = "AutoDamageController: {enabled: false}",
               .EnemyOverrides = Temperament("maxDistanceToEnemyForAttack: 4, probabilityBackDirection: 0, "
                                             "probabilityIdle: 100")});
    const BotStateTransition& mind = *ring.Enemy().GetComponent<BotStateTransition>();
    const CharacterRagdollController& ragdoll = ring.Enemy().CharacterRagdoll();
    ring.GetLevel().StartLevel();
    // At a gap of 1.2 the player is inside the reach of 4 from the start, so the enemy attacks
    // without having to walk.
    ASSERT_TRUE(ring.RunUntil([&] { return mind.CurrentBotState() == BotState::Attack; }, 2));

    Ring::Hit(ring.Enemy(), Ring::MinForce);
    // Lets the hit take effect before the frames are counted.
    ring.Step();
    int attackingFrames = 0;
    ASSERT_TRUE(ring.RunUntil(
        [&] {
            if (!ragdoll.IsRagdollActive()) return true;
            // The comparison adds 1 for each frame spent in the attack state while limp. The loop
            // ends when the ragdoll is no longer active, or fails after 3 seconds.
            attackingFrames += mind.CurrentBotState() == BotState::Attack;
            return false;
        },
        3));
    EXPECT_EQ(attackingFrames, 0);
    EXPECT_TRUE(ring.RunUntil([&] { return mind.CurrentBotState() == BotState::Attack; }, 1));
}

TEST(Enemy, ACowardBacksAwayUntilItIsDisposed) {
    Ring ring({.EnemyOverrides = Temperament("probabilityBackDirection: 100")});
    ring.GetLevel().StartLevel();
    ring.Run(3);
    EXPECT_GT(Ring::Center(ring.Enemy()).z, 6);
    ring.Enemy().Dispose();
    // Gives the remaining motion time to die down before the resting place is measured.
    ring.Run(1.5f);
    const float stop = Ring::Center(ring.Enemy()).z;
    ring.Run(2);
    EXPECT_NEAR(Ring::Center(ring.Enemy()).z, stop, 0.3);
}

}  // namespace

}  // namespace knockabout
