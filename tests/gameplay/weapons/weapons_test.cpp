/*
 * Fires the game's weapons and bullets in a real ring and judges them by what they leave behind:
 * damage reports, bullets in the scene and sounds. Mount() gives the hero a weapon that then works
 * by itself as the world runs, while Fire() launches a single bullet without a weapon. Hits and
 * the audio history grow through a test, so checks either clear them or count from the start.
 * Frame rates are set where timing or fast flight matters.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/time/game_time.h"
#include "framework/audio/audio_source_unit.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/character_weapon_controller.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/levels/level.h"
#include "gameplay/weapons/bullet_base.h"
#include "gameplay/weapons/weapon_base.h"
#include "support/ring.h"

namespace knockabout {
namespace {

using testing::FloatNear;
using testing::Pointwise;

/// The shipped fighters, six metres apart before the bell.
struct ShootingRange : testing::Test {
    // The members are already built when this body runs, so Enemy is valid here. Only damage to
    // the enemy is recorded; the hero's is checked through his health.
    ShootingRange() {
        Enemy->GetHealthComponent().OnDamage.Add([this](const DamageInfo& info) { Hits.push_back(info); });
    }

    /// One of the hero's weapons, held still in the air.
    WeaponBase& Mount(const std::string& text, Vector3 position) {
        // The text may override fields of the base weapon, which lets a test shorten or stretch
        // its delays. Effects are switched on here, so a test that wants a silent weapon clears
        // the flag afterwards.
        auto& weapon = World.Spawn<WeaponBase>(text);
        weapon.Owner().SetPosition(position);
        weapon.ShouldPlayAffects = true;
        Hero->GetCharacterWeaponController().AddWeapon(weapon);
        return weapon;
    }

    // Launches for the player's team and straight ahead, so the hero counts as the bullet's own
    // side and the enemy as its target.
    static BulletBase& Fire(const std::string& bullet, Vector3 position) {
        return App()
            .Assets()
            .Load<BulletBase>("Weapons/Bullets/" + bullet)
            ->Launch(CharacterTeam::Player, position, NoRotation, nullptr);
    }

    std::vector<BulletBase*> Bullets() { return World.GetScene().FindComponents<BulletBase>(); }
    // Counts over the whole history, not just the sounds still playing.
    static int TimesHeard(const char* sound) { return std::ranges::count(App().Audio().History(), sound); }

    bool IsPlaying(std::string_view sound) {
        return std::ranges::any_of(
            World.GetScene().FindComponents<AudioSourceUnit>(),
            [&](const AudioSourceUnit* unit) { return unit->IsPlaying() && unit->Name() == sound; });
    }

    // World must stay declared before Hero and Enemy, which are initialised from it. The raised
    // health keeps the enemy standing through many hits, and a single hit of 1000 still kills.
    Ring World{{.Gap = 6, .LevelOverrides = "Level.enemyLevelInfo.startHealth: 1000"}};
    Ref<CharacterBase> Hero = &World.Player();
    Ref<CharacterBase> Enemy = &World.Enemy();
    std::vector<DamageInfo> Hits;
    const Vector3 OverTheirHeads{0, 9, 0};
};

TEST_F(ShootingRange, ARifleFiresBurstsOnTimeUntilItIsDisposed) {
    // Frames of 2 ms keep the measured times well inside the 0.03 tolerance.
    World.SetFrameRate(500);
    WeaponBase& rifle = Mount(
        "base: Weapons/Rifle\nRifleWeapon: {reloadDelay: 1, reloadQueueDelay: 0.1, bulletsInQueue: 3}", OverTheirHeads);
    std::vector<float> shotTimes;
    while (shotTimes.size() < 5) {
        // Waits for one more shot than has been noted, so each pass records the time of one shot.
        ASSERT_TRUE(World.RunUntil([&] { return TimesHeard("RifleShot") > std::ssize(shotTimes); }));
        shotTimes.push_back(static_cast<float>(App().Time().Now()));
    }
    // The first shot comes after the reload and one queue delay, 1 + 0.1. Bursts are 1.2 apart,
    // from 1.3 to 2.5: the reload with a queue delay on either side.
    EXPECT_THAT(shotTimes, Pointwise(FloatNear(0.03f), {1.1f, 1.2f, 1.3f, 2.5f, 2.6f}));

    // Two of the second burst's three bullets are out, so disposal must also cancel the one still
    // queued. The three seconds that follow would hold further bursts if the rifle lived on.
    rifle.Dispose();
    World.SetFrameRate(30);
    World.Run(3);
    EXPECT_EQ(TimesHeard("RifleShot"), 5);
    EXPECT_THAT(Bullets(), testing::IsEmpty());
}

TEST_F(ShootingRange, ATwinAndAnyGunAfterTheFinishFireInSilence) {
    const std::string shotgun = "base: Weapons/Shotgun\nShotgunWeapon: {reloadDelay: 0.5}";
    Mount(shotgun, OverTheirHeads).ShouldPlayAffects = false;
    World.Run(0.6f);
    // Shows that the gun did fire, so the missing sound below is not just a missing shot.
    EXPECT_THAT(Bullets(), testing::Not(testing::IsEmpty()));

    Mount(shotgun, OverTheirHeads);
    World.GetLevel().SetCurrentState(CommonLevelState::Finished);
    World.Run(0.6f);
    // One count covers both cases: the first shotgun has its effects off, the second has them on
    // but fires in a finished level.
    EXPECT_EQ(TimesHeard("ShotgunShot"), 0);
}

TEST_F(ShootingRange, AMinigunWhirrsOnlyDuringABurst) {
    WeaponBase& minigun = Mount("base: Weapons/Minigun", OverTheirHeads);
    const auto isWhirring = [&] { return IsPlaying("MinigunLoop"); };
    EXPECT_TRUE(World.RunUntil(isWhirring));
    EXPECT_TRUE(World.RunUntil(std::not_fn(isWhirring)));
    // Waits for a second burst, so that the minigun is disposed while its loop is playing and has
    // to stop it.
    EXPECT_TRUE(World.RunUntil(isWhirring));
    minigun.Dispose();
    World.Run(0.5f);
    EXPECT_FALSE(isWhirring());
}

TEST_F(ShootingRange, AMinigunPutAwayBetweenBurstsLeavesOtherSoundsAlone) {
    // The long reload keeps the next burst away during the second that is waited below, so
    // disposal happens with the motor silent.
    WeaponBase& minigun = Mount("base: Weapons/Minigun\nMinigunWeapon: {reloadDelay: 3}", OverTheirHeads);
    ASSERT_TRUE(World.RunUntil([&] { return IsPlaying("MinigunLoop"); }));
    ASSERT_TRUE(World.RunUntil([&] { return !IsPlaying("MinigunLoop"); }));
    World.Run(1);

    // Enough of them to take over the unit that the motor had.
    std::vector<AudioSourceUnit*> hums;
    // The count is read once, before any hum is played. PlaySfx can return null, and such a call
    // adds nothing to the list.
    for (auto count = World.GetScene().FindComponents<AudioSourceUnit>().size(); count > 0; --count) {
        if (AudioSourceUnit* hum = SoundManager::Instance().PlaySfx("Hum", PlaybackSettings::DefaultLoop))
            hums.push_back(hum);
    }
    // The hums loop and would not end by themselves, so one that stops was stopped by the
    // disposal.
    minigun.Dispose();
    World.Run(1);
    EXPECT_THAT(hums, testing::Each(testing::Property(&AudioSourceUnit::IsPlaying, true)));
}

TEST_F(ShootingRange, EveryBulletPassesItsOwnSideAndHitsTheEnemyOnceAtThirtyFrames) {
    World.SetFrameRate(30);
    World.Run(1);
    for (const char* bullet : {"Bullet", "MinigunBullet", "Pellet"}) {
        // From every part of a frame's flight away.
        for (float lead = 0.5f; lead < 1; lead += 0.1f) {
            Hits.clear();
            // The start lies 1 to about 1.4 from the enemy's centre. Shifting it in steps of 0.1
            // changes where the frames fall along the flight, which would expose a hit that
            // depends on a lucky frame.
            Fire(bullet, Enemy->CenterPoint().Position() - Axis::Forward * (lead + 0.5f));
            World.Run(0.3f);
            // Exactly one hit rules out both a miss and a second report from the same bullet. It
            // is an assertion because the next line reads Hits[0].
            ASSERT_EQ(Hits.size(), 1u) << bullet << " from " << lead;
            EXPECT_EQ(Hits[0].ForceDirection, Axis::Forward);
            EXPECT_THAT(Bullets(), testing::IsEmpty());
        }
    }

    const Ref<BulletBase> fromBehind = &Fire("Bullet", Hero->CenterPoint().Position() - Axis::Forward);
    World.Run(0.2f);
    // The bullet started 1 behind the hero and flew through him; it must still exist and his
    // health must be untouched.
    EXPECT_TRUE(fromBehind);
    EXPECT_EQ(Hero->GetHealthComponent().CurrentHealth(), Hero->GetHealthComponent().CurrentStartHealth());
}

TEST_F(ShootingRange, NoBulletSlipsThroughAThinWallAtThirtyFrames) {
    World.SetFrameRate(30);
    // The wall is 0.01 thick, far less than a fast bullet covers in one frame, so testing
    // positions frame by frame would miss it.
    World.Spawn("position: [0, 9, 3]\nBoxCollider: {size: [1, 1, 0.01]}");
    for (const char* bullet : {"Bullet", "MinigunBullet", "Pellet"}) {
        // From every part of a frame's flight away.
        for (float lead = 0; lead < 0.5f; lead += 0.05f) {
            const Ref<BulletBase> shot = &Fire(bullet, OverTheirHeads + Axis::Forward * (2 - lead));
            World.Run(0.3f);
            // The Ref turns false once the bullet is gone, which here means the wall stopped it.
            EXPECT_FALSE(shot) << bullet << " from " << lead;
        }
    }
}

TEST_F(ShootingRange, ABulletBreaksACrateAndEndsThere) {
    // Set 5 to the side, out of the fighters' line, so the crate is the thing the bullet meets.
    const SceneObject& crate = World.Spawn("base: Props/Crate\nposition: [5, 0, 2]");
    const Ref<BulletBase> bullet = &Fire("Bullet", {5, 0.4f, 0});
    World.Run(0.2f);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(crate.FindChild("object"), nullptr);
    EXPECT_NE(World.GetScene().FindActive("BulletHit"), nullptr);
}

TEST_F(ShootingRange, BuckShotLeavesItsPelletsAndTheFirstFliesTrue) {
    // A count of 4.5 must give five pellets.
    const auto& shell =
        *World.Template("base: Weapons/Bullets/BuckShot\nBuckShot: {buckEntityCount: 4.5}").GetComponent<BuckShot>();
    shell.Launch(CharacterTeam::Enemy, OverTheirHeads, NoRotation, nullptr);
    World.Step();
    const std::vector<BulletBase*> pellets = Bullets();
    ASSERT_EQ(pellets.size(), 5u);
    for (const BulletBase* pellet : pellets) {
        EXPECT_EQ(pellet->Team, CharacterTeam::Enemy);
        // The comparison on the right is true just for the first pellet, so this demands a
        // straight flight from it and a deflected one from the others.
        EXPECT_EQ(pellet->Owner().Forward() == Axis::Forward, pellet == pellets.front());
    }
}

TEST_F(ShootingRange, AKnifeDealsOneHitForManyPartsAndThenRests) {
    SceneObject& knife =
        Mount("base: Weapons/Knife\nKnifeWeapon: {damageDelay: 1}\nBoxCollider: {size: 1.5}", OverTheirHeads).Owner();
    // Touches the target for 0.1 seconds, then rests for 0.5, and returns the running total of
    // enemy hits. One call therefore takes 0.6 seconds.
    const auto stab = [&](const CharacterBase& target) {
        knife.SetPosition(target.CenterPoint().Position());
        World.Run(0.1f);
        knife.SetPosition(OverTheirHeads);
        World.Run(0.5f);
        return Hits.size();
    };
    World.Run(0.5f);
    EXPECT_EQ(stab(*Hero), 0u);
    EXPECT_EQ(stab(*Enemy), 1u);
    // This stab starts 0.6 seconds after the last one, inside the damageDelay of 1, so the total
    // stays. The next starts at 1.2 and counts.
    EXPECT_EQ(stab(*Enemy), 1u);
    EXPECT_EQ(stab(*Enemy), 2u);
    // The sound follows the hits that landed, not the four stabs.
    EXPECT_EQ(TimesHeard("Knife"), 2);
}

TEST_F(ShootingRange, AKnifeThatHasKilledStaysPutAway) {
    SceneObject& knife = Mount(
                             "base: Weapons/Knife\nKnifeWeapon: {damageDelay: 0.1, damageInfo: {damage: 1000}}\n"
                             "BoxCollider: {size: 1.5}",
                             OverTheirHeads)
                             .Owner();
    World.Run(0.5f);
    knife.SetPosition(Enemy->CenterPoint().Position());
    ASSERT_TRUE(World.RunUntil([&] { return !Enemy->GetHealthComponent().IsAlive(); }));
    knife.SetPosition(OverTheirHeads);
    // A second is ten times the damageDelay, so the silence checked below cannot come from the
    // knife still resting.
    World.Run(1);

    // The level has not finished yet, so a stab at the fallen enemy would be heard.
    const int stabs = TimesHeard("Knife");
    // Calls the contact handler directly, so the check does not depend on physics reporting a
    // touch.
    knife.GetComponent<WeaponBase>()->OnTriggerBegin(*Enemy->CenterPoint().GetComponent<Collider>());
    EXPECT_EQ(TimesHeard("Knife"), stabs);
}

}  // namespace
}  // namespace knockabout
