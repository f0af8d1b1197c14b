/*
 * Times the shots of the self-firing guns and sends out their bullets. The shotgun's `Shot`
 * schedules the next one itself. A rifle goes round a loop: `ScheduleBurst` waits for the reload,
 * `StartFire` fills the count, and `BeforeShot` and `ContinueBurst` take turns until it is used
 * up. The minigun adds sound at both ends of that loop. The waits are kept as handles, which
 * `Dispose` stops.
 */
#include "gameplay/weapons/guns.h"

#include "engine/fields/fields.h"
#include "framework/audio/audio_source_unit.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/states/game_container.h"
#include "framework/core/time/delay_manager.h"
#include "framework/haptics/taptic_manager.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/weapons/bullet_base.h"
#include "gameplay/weapons/weapon_utils.h"

namespace knockabout {

void GunWeapon::Describe(Fields<GunWeapon>& fields) {
    fields.Inherit<WeaponBase>();
    fields.Add("bulletTemplate", &GunWeapon::_bulletTemplate).Required();
    fields.Add("spawnBulletPoint", &GunWeapon::_spawnBulletPoint).Required();  // Bullets leave along its +Z.
    fields.Add("reloadDelay", &GunWeapon::_reloadDelay).AtLeast(0);            // Seconds.
    fields.Add("shotFeedBack", &GunWeapon::_shotFeedBack);
    fields.Add("shotSound", &GunWeapon::_shotSound);
}

void GunWeapon::FireBullet() {
    // The bullet hangs under the common spawn root and not under the gun, so it does not follow
    // the hand that fired it.
    _bulletTemplate->Launch(Character->GetCharacterTeam(), _spawnBulletPoint->Position(), _spawnBulletPoint->Rotation(),
                            GameContainer::Instance().DefaultSpawnObjectsRoot());
    // Only sound and pulse depend on this; the bullet has left already, also from the twin gun and
    // after the level's end.
    if (!ShouldPlayAffects || WeaponUtils::IsLevelFinished()) return;
    SoundManager::Instance().PlaySfx(_shotSound);
    TapticManager::Instance().Impact(_shotFeedBack);
}

// Keep the handle: stopping it is how a disposed gun avoids one more shot.
RoutineHandle GunWeapon::Reload(Callback callback) const {
    return DelayManager::Instance().ExecuteInTime(this, _reloadDelay, std::move(callback));
}

void ShotgunWeapon::Initialize() {
    _shotRoutine = Reload([this] { Shot(); });
}

void ShotgunWeapon::Shot() {
    FireBullet();
    _shotRoutine = Reload([this] { Shot(); });
}

void RifleWeapon::Describe(Fields<RifleWeapon>& fields) {
    fields.Inherit<GunWeapon>();
    fields.Add("reloadQueueDelay", &RifleWeapon::_reloadQueueDelay).AtLeast(0);  // Seconds between a burst's shots.
    fields.Add("bulletsInQueue", &RifleWeapon::_bulletsInQueue).AtLeast(1);
}

void RifleWeapon::StartFire() {
    _currentCountBulletsInQueue = _bulletsInQueue;
    BeforeShot();
}

// Stops the previous wait first, so that one burst never has two shots pending.
void RifleWeapon::BeforeShot() {
    StopFireInQueue();
    _shotRoutine = DelayManager::Instance().ExecuteInTime(this, _reloadQueueDelay, [this] { ContinueBurst(); });
}

void RifleWeapon::StopFire() {
    StopFireInQueue();
    _burstRoutine.Stop();
}

void RifleWeapon::ScheduleBurst() {
    _burstRoutine = Reload([this] { StartFire(); });
}

// With 3 bullets, a reload of 1 second and 0.1 between shots, bullets leave at about 1.1, 1.2 and
// 1.3. The call at 1.4 finds the count at 0 and starts the next reload.
void RifleWeapon::ContinueBurst() {
    if (_currentCountBulletsInQueue > 0) {
        Shot();
        --_currentCountBulletsInQueue;
        BeforeShot();
    } else {
        // Must come before `ScheduleBurst`, since `StopFire` also stops `_burstRoutine` and would
        // cancel the new reload.
        StopFire();
        ScheduleBurst();
    }
}

void MinigunWeapon::Describe(Fields<MinigunWeapon>& fields) {
    fields.Inherit<RifleWeapon>();
    fields.Add("startBackgroundSound", &MinigunWeapon::_startBackgroundSound);
    fields.Add("backgroundSound", &MinigunWeapon::_backgroundSound);
}

void MinigunWeapon::StartFire() {
    RifleWeapon::StartFire();
    if (!ShouldPlayAffects) return;
    SoundManager::Instance().PlaySfx(_startBackgroundSound);
    _loopUnit = SoundManager::Instance().PlaySfx(_backgroundSound, PlaybackSettings::DefaultLoop);
}

// Runs at the end of a burst and also through `Dispose`, so the loop falls silent when the gun is
// disposed halfway. A gun that started no loop finds null here.
void MinigunWeapon::StopFire() {
    RifleWeapon::StopFire();
    // The unit goes on to play other sounds, which a later stop must leave alone.
    if (AudioSourceUnit* unit = std::exchange(_loopUnit, nullptr)) SoundManager::Instance().StopSfx(unit, true);
}

}  // namespace knockabout
