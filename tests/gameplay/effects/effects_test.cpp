/*
 * Spawns effects through EffectsUtils and checks how long they live, where they stand and what
 * becomes of their copies. SpawnerWith builds a spawner from a line of settings, and the handle
 * that Spawn returns is followed while the world runs. Slow motion, reuse of a copy and the loss
 * of the spawner are tried in turn.
 */
#include "gameplay/effects/effects_utils.h"

#include <gmock/gmock.h>

#include "engine/time/game_time.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

EffectSpawner& SpawnerWith(TestWorld& world, const std::string& info) {
    return world.Spawn<EffectSpawner>("position: [1, 2, 3]\nscale: 2\nEffectSpawner: {info: {" + info + "}}\n" +
                                      "children: [{name: Smoke, position: [0, 1, 0], ParticleSystem: {burst: 3}}]");
}

TEST(Effects, SlowMotionStretchesALifetimeUnlessItIsUnscaled) {
    TestWorld world;
    App().Time().SetScale(0.25f);
    const auto scaled = EffectsUtils::Spawn(SpawnerWith(world, "sourceEffect: Effects/Poof, lifeTime: 0.5"));
    const auto real =
        EffectsUtils::Spawn(SpawnerWith(world, "sourceEffect: Effects/Poof, lifeTime: 0.5, isUnscaled: true"));
    // At a scale of 0.25 the 0.5 seconds take 2 real ones: the scaled effect is active at 1 and
    // gone at 2.1.
    world.Run(1);
    EXPECT_TRUE(scaled->Effect->Owner().IsActive());
    EXPECT_FALSE(real->Effect->Owner().IsActive());
    world.Run(1.1f);
    EXPECT_FALSE(scaled->Effect->Owner().IsActive());
}

TEST(Effects, AnOldHandleCannotEndTheEffectThatReusesItsCopy) {
    TestWorld world;
    const EffectSpawner& spawner = SpawnerWith(world, "sourceEffect: Effects/Drip, lifeTime: 1");
    const auto first = EffectsUtils::Spawn(spawner);
    world.Run(0.5f);
    first->DestroyEffectImmediate(false);

    const auto second = EffectsUtils::Spawn(spawner);
    ASSERT_EQ(second->Effect, first->Effect);
    first->DestroyEffectImmediate(true);
    // The first lifetime would have ended 0.5 seconds into the second effect, which itself lasts
    // 1; at 0.8 it must still emit.
    world.Run(0.8f);
    EXPECT_TRUE(second->Effect->IsEmitting());
    EXPECT_EQ(second->Effect->Owner().LocalScale(), Vector3(1));
}

TEST(Effects, AChildServesAsTheSourceAndMarksThePlace) {
    TestWorld world;
    const EffectSpawner& spawner = SpawnerWith(world, "sourceEffect: Smoke");
    const auto spawned = EffectsUtils::Spawn(spawner);
    world.Step();
    EXPECT_EQ(spawned->Effect->ParticleCount(), 3);
    // Smoke sits 1 above the spawner, and the spawner's scale doubles that: 2 + 1 * 2 = 4.
    EXPECT_EQ(spawned->Effect->Owner().Position(), Vector3(1, 4, 3));
    EXPECT_FALSE(spawner.Info().SourceEffect->Owner().IsActive());
}

TEST(Effects, OnlyAnEffectThatIsLeftBehindOutlivesItsSpawner) {
    TestWorld world;
    for (const std::string stays : {"true", "false"}) {
        const EffectSpawner& spawner =
            SpawnerWith(world, "sourceEffect: Effects/Poof, lifeTime: 0.2, useSourceTransform: " + stays);
        const auto spawned = EffectsUtils::Spawn(spawner);
        Destroy(&spawner.Owner());
        // Runs past the lifetime of 0.2, so the effect left behind has ended but must still exist
        // as an object.
        world.Run(0.3f);
        EXPECT_EQ(spawned->Effect == nullptr, stays == "true");
    }
}

TEST(Effects, AMissingSourceIsOnlyAWarning) {
    TestWorld world;
    EXPECT_EQ(EffectsUtils::Spawn(SpawnerWith(world, "")), nullptr);
    EXPECT_THAT(world.TakeMessages(), testing::Contains("Can't find effect"));
}

}  // namespace
}  // namespace knockabout
