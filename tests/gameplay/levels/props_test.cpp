/*
 * Spawns level props and checks what they do: crates that break, sounds that fade with distance, a
 * zone that kills and weapon pick-ups. The tests set a prop's timings or ranges in its template
 * text and, where time matters, advance the world by hand and look between the waits. The death
 * zone needs two fighters and a level that can finish, so it runs in a Ring, while the others use
 * a bare TestWorld.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "framework/core/states/game_container.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/levels/level.h"
#include "gameplay/levels/props/breakable_object.h"
#include "gameplay/levels/props/sound_3d_sfx_source.h"
#include "gameplay/levels/props/weapon_pickups.h"
#include "support/ring.h"
#include "support/test_world.h"

namespace knockabout {

/// A game whose listener stands at the origin.
struct ListeningContainer final : GameContainer {
    SceneObject* PlayableGameCenterPoint() const override { return &Owner(); }
};

namespace {

TEST(Props, OnlyAFastEnoughHitOnASettledPropBreaksIt) {
    // The first case breaks the crate and each of the others changes a single thing: a speed of 4
    // under the durability of 5, no time to settle, or another layer.
    const struct {
        const char* Layer;
        float Speed;
        float Age;
        bool Breaks;
    } cases[] = {{"Ragdoll", 6, 1, true}, {"Ragdoll", 4, 1, false}, {"Ragdoll", 6, 0, false}, {"Default", 6, 1, false}};

    for (const auto& [layer, speed, age, breaks] : cases) {
        TestWorld world;
        auto& crate = world.Spawn<BreakableObject>("base: Props/Crate\nBreakableObject: {durability: 5}");
        world.Run(age);
        // Gravity is off so that the sphere keeps its height on the way. At a speed of 6 it covers
        // 1.5 in the quarter of a second below, enough to reach the crate from 1.2 away.
        world
            .Spawn<Rigidbody>(fmt::format("{{layer: {}, position: [0, 0.4, -1.2], SphereCollider: {{}}, "
                                          "Rigidbody: {{useGravity: false}}}}",
                                          layer))
            .SetVelocity({0, 0, speed});
        world.Run(0.25f);
        EXPECT_EQ(crate.Owner().FindChild("object") == nullptr, breaks) << layer << " at " << speed << " after " << age;
    }
}

TEST(Props, PiecesFlyLoseTheirCollidersFreezeAndVanish) {
    TestWorld world;
    const Ref<BreakableObject> crate = &world.Spawn<BreakableObject>(
        "base: Props/Crate\nBreakableObject: {waitForRemoveCollider: 0.5, waitForRemoveRigid: 1, waitForDestroy: 2}");
    int breaks = 0;
    crate->OnBreak.Add([&] { ++breaks; });
    crate->TriggerBreak();
    crate->TriggerBreak();
    EXPECT_EQ(breaks, 1);

    const Rigidbody& piece = *crate->FragmentsRigidbodies().at(0);
    // The three waits all count from the break. The looks fall between them, at 0.4, 0.8, 1.2 and
    // 2.2 seconds: colliders off after 0.5, frozen after 1, gone after 2.
    world.Run(0.4f);
    EXPECT_NE(piece.Velocity().x, 0);
    EXPECT_EQ(crate->GetComponent<Collider>(), nullptr);
    EXPECT_TRUE(piece.GetComponent<Collider>()->IsEnabled());
    world.Run(0.4f);
    EXPECT_FALSE(piece.GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(piece.IsKinematic());
    world.Run(0.4f);
    EXPECT_TRUE(piece.IsKinematic());
    // The piece must not be read after this run, because it vanishes with the crate and the
    // reference would dangle.
    world.Run(1);
    EXPECT_FALSE(crate);
    EXPECT_EQ(world.GetScene().FindActive("Splinters(Clone)"), nullptr);
}

TEST(Props, AStretchedPropHandsItsScaleToThePieces) {
    TestWorld world;
    auto& crate =
        world.Spawn<BreakableObject>("base: Props/Crate\nscale: [1, 2, 1]\nBreakableObject: {adaptiveScale: true}");
    crate.TriggerBreak();
    const SceneObject& piece = crate.FragmentsRigidbodies().at(0)->Owner();
    // An unstretched crate has this piece at height 0.58 with a scale of 0.95, and the stretch
    // doubles both.
    EXPECT_NEAR(piece.Position().y, 2 * 0.58f, 1e-4f);
    EXPECT_NEAR(piece.WorldScale().y, 2 * 0.95f, 1e-4f);
}

TEST(Props, TwoCratesBreakingTogetherMakeOneSound) {
    TestWorld world;
    // No frame passes between the two breaks, so the second adds no sound to that of the first.
    for (int crate = 0; crate < 2; ++crate) world.Spawn<BreakableObject>("base: Props/Crate").TriggerBreak();
    EXPECT_THAT(App().Audio().History(), testing::ElementsAre("CrateBreak"));
}

TEST(Props, AHumStartsByItselfAndFadesWithDistance) {
    TestWorld world([](TypeRegistry& types) { types.Add<ListeningContainer>(); });
    world.Spawn("ListeningContainer: {}").SetName("GameContainer");
    auto& hum =
        world.Spawn<Sound3dSfxSource>("SphereCollider: {radius: 10}\nSound3dSfxSource: {sounds: [Hum], loop: true}");
    // Volume falls evenly from the centre to the radius: at 7.5 of 10 a quarter is left. Past the
    // radius it is 0, yet the sound goes on playing.
    for (const auto& [distance, volume] : {std::pair{0.0f, 1.0f}, {7.5f, 0.25f}, {11.0f, 0.0f}}) {
        hum.Owner().SetPosition({distance, 0, 0});
        world.Step(3);
        EXPECT_NEAR(hum.Volume(), volume, 1e-4f);
        EXPECT_TRUE(hum.IsPlaying());
    }
    EXPECT_FALSE(hum.GetComponent<Collider>()->IsEnabled());
}

TEST(Props, ASoundWithoutAColliderIsGivenASphereThatStopsNothing) {
    TestWorld world([](TypeRegistry& types) { types.Add<ListeningContainer>(); });
    world.Spawn("ListeningContainer: {}").SetName("GameContainer");
    auto& hum =
        world.Spawn<Sound3dSfxSource>("position: [5, 0, 0]\nscale: 20\nSound3dSfxSource: {sounds: [Hum], loop: true}");
    world.Step(3);
    // The added sphere takes its reach from the scale: a radius of 0.5 times 20 gives 10, and the
    // listener is 5 away, which leaves half.
    EXPECT_NEAR(hum.Volume(), 0.5f, 1e-4f);
    EXPECT_FALSE(hum.GetComponent<SphereCollider>()->IsEnabled());
}

TEST(Props, ADeathZoneEndsTheFightAgainstWhoeverTouchesIt) {
    for (const bool isEnemy : {true, false}) {
        // With both durations at 0 the finish need not wait for a show. The gap of 12 keeps the
        // other fighter clear of the zone, which is 1 wide.
        Ring ring({.Gap = 12,
                   .LevelOverrides =
                       "LevelFinishController.winInfo.duration: 0, LevelFinishController.loseInfo.duration: 0"});
        // Stays empty until the level finishes, which tells a loss from no result yet.
        std::optional<bool> isWin;
        ring.GetLevel().OnLevelFinished.Add([&](const CommonLevelFinishInfo& info) { isWin = info.IsWin; });
        ring.Run(0.5f);
        const CharacterBase& victim = isEnemy ? ring.Enemy() : ring.Player();
        const CharacterBase& other = isEnemy ? ring.Player() : ring.Enemy();
        // The zone starts 50 up, where it touches nobody, and is then moved onto the victim.
        ring.Spawn("base: Props/DeathZone\nBoxCollider: {size: 1, center: 0}\nposition: [0, 50, 0]")
            .SetPosition(Ring::Center(victim));

        ring.RunUntil([&] { return isWin.has_value(); });
        EXPECT_EQ(victim.GetHealthComponent().CurrentHealth(), 0);
        EXPECT_TRUE(other.GetHealthComponent().IsAlive());
        EXPECT_EQ(isWin, isEnemy);
    }
}

TEST(Props, PickUpsStopWhenPointsOrWeaponsRunOut) {
    // There are three points and two weapons. Without repeats the weapons run out at 2, and with
    // repeats the points do at 3, both short of the 5 asked for.
    for (const auto& [repeats, expected] : {std::pair{"false", 2u}, {"true", 3u}}) {
        TestWorld world;
        world.AddFile("Props/Spot.template", "SelectionWeaponTrigger: {}");
        auto& controller = world.Spawn<SelectionWeaponController>(fmt::format(R"(
SelectionWeaponController:
  triggerTemplate: Props/Spot
  spawnWeaponsCount: 5
  spawnDelay: 0.1
  spawnPoints: [A, B, C]
  weapons: [Weapons/Kinds/Knife, Weapons/Kinds/Rifle]
  isRepeatWeapons: {}
children: [{{name: A}}, {{name: B, position: 1}}, {{name: C, position: 2}}]
)",
                                                                              repeats));
        controller.StartMatch();
        world.Run(0.3f);

        std::set<float> places;
        for (SelectionWeaponTrigger* pickUp : world.GetScene().FindComponents<SelectionWeaponTrigger>()) {
            // The insert fails when two pick-ups share an x, so this shows that no point is used
            // twice.
            EXPECT_TRUE(places.insert(pickUp->Owner().Position().x).second);
            EXPECT_EQ(pickUp->Owner().Children().size(), 1u) << "it shows no model";
        }
        EXPECT_EQ(places.size(), expected);
    }
}

}  // namespace
}  // namespace knockabout
