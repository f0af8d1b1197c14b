/*
 * Runs particle systems in a TestWorld and checks how many particles live, where they are and when
 * they stop. Counts are taken after a fixed stretch of game time, so they must not depend on the
 * frame rate. Particles come into being during a step, which is why the tests step the world
 * before they touch Particles().
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/random_source.h"
#include "engine/time/game_time.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

TEST(ParticleSystem, EmitsItsBurstsAndRateAtAnyFrameRate) {
    // A lifetime of 9 outlasts the run, so the count equals what was emitted. The looping case
    // starts cycles at 0, 0.5, 1 and 1.5, giving four bursts of 2 by 1.9 seconds.
    const std::pair<const char*, int> emitters[] = {
        {"burst: 7", 7},
        {"rate: 20.5, duration: 1", 20},
        {"bursts: [{time: 0.1, count: 2}], duration: 0.5, looping: true", 8},
        {"burst: 3, delay: 2.5", 0},
        {"burst: 3, playOnEnable: false", 0},
        {"rate: 500, maxParticles: 40", 40},
    };
    TestWorld world;
    for (float frameRate : {11.0f, 144.0f}) {
        world.SetFrameRate(frameRate);
        for (const auto& [settings, count] : emitters) {
            auto& system = world.Spawn<ParticleSystem>(fmt::format("ParticleSystem: {{lifetime: 9, {}}}", settings));
            world.Run(1.9f);
            EXPECT_EQ(system.ParticleCount(), count) << settings << " at " << frameRate;
        }
    }
}

TEST(ParticleSystem, AnEffectPlaysWithItsChildrenDiesOutAndPlaysAgain) {
    TestWorld world;
    SceneObject& effect = world.Spawn(R"(
ParticleSystem: {burst: 4, lifetime: 0.5}
children: [{name: Smoke, ParticleSystem: {rate: 30, looping: true, lifetime: 0.5}}]
)");
    auto& sparks = *effect.GetComponent<ParticleSystem>();
    auto& smoke = *effect.Find("Smoke")->GetComponent<ParticleSystem>();
    // A copy taken before anything is emitted; equal next values at the end prove that particles
    // draw nothing from the game's own random numbers.
    RandomSource untouched = App().Random();

    sparks.Play();
    // Moved after Play but before the step, so the burst has to use the position at the time of
    // emission.
    effect.SetPosition({5, 0, 0});
    world.Step();
    ASSERT_EQ(sparks.ParticleCount(), 4) << "enabling and playing in one frame is one burst";
    EXPECT_EQ(sparks.Particles()[0].Position, Vector3(5, 0, 0));

    world.Run(0.2f);
    sparks.Stop();
    EXPECT_TRUE(smoke.IsPlaying());
    // Longer than the lifetime of 0.5, so the particles left at Stop are gone. The looping child
    // ends too, as Stop reaches it.
    world.Run(0.6f);
    EXPECT_FALSE(smoke.IsPlaying() || sparks.IsPlaying());

    sparks.Play();
    world.Run(0.2f);
    EXPECT_GT(smoke.ParticleCount(), 0);
    effect.SetActive(false);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    EXPECT_EQ(App().Random().Next(), untouched.Next());
}

TEST(ParticleSystem, OnlyRealTimeParticlesMoveWhileTheGameStandsStill) {
    TestWorld world;
    auto& frozen = world.Spawn<ParticleSystem>("ParticleSystem: {burst: 1, speed: 0, gravity: 1}");
    auto& falling = world.Spawn<ParticleSystem>("ParticleSystem: {burst: 1, speed: 0, gravity: 1, realTime: true}");
    world.Step();
    App().Time().SetScale(0);
    world.Run(0.5f);
    EXPECT_EQ(frozen.Particles()[0].Position.y, 0);
    // Half of 9.81 times 0.5 squared is about 1.23; the tolerance leaves room for stepwise
    // integration.
    EXPECT_NEAR(falling.Particles()[0].Position.y, -1.23f, 0.1f);
}

TEST(ParticleSystem, ParticlesBounceOnTheFloorAndDieInTheSinkHoweverFastTheyAre) {
    TestWorld world;
    auto& system = world.Spawn<ParticleSystem>(R"(
ParticleSystem: {burst: 2, speed: 0, lifetime: 9, floor: -1, bounce: 0.5, sink: Counter}
children: [{name: Counter, position: [7, 0, 0]}]
)");
    int contacts = 0;
    system.OnContact.Add([&] { ++contacts; });
    world.Step();
    // At 60 frames a second this is 5 units a frame, enough to jump across the sink at x = 7.
    system.Particles()[0].Velocity = {300, 0, 0};
    system.Particles()[1].Velocity = {0, -4, 0};
    world.Run(0.5f);

    ASSERT_EQ(system.ParticleCount(), 1);
    // The floor is reached after 0.25 seconds and turns -4 into 2. The other particle died in the
    // sink, so this one now has index 0.
    EXPECT_EQ(system.Particles()[0].Velocity.y, 2);
    EXPECT_EQ(contacts, 2);
}

}  // namespace
}  // namespace knockabout
