#pragma once

#include <string>

#include "framework/haptics/impact_feedback.h"
#include "gameplay/weapons/weapon_base.h"

namespace knockabout {

class AudioSourceUnit;
class BulletBase;

/// A weapon that fires by itself, in game time.
class GunWeapon : public WeaponBase {
public:
    static void Describe(Fields<GunWeapon>& fields);

protected:
    /// Sends one bullet from the muzzle into the level.
    void FireBullet();
    /// Calls back when the gun has reloaded.
    RoutineHandle Reload(Callback callback) const;

private:
    Ref<BulletBase> _bulletTemplate;
    Ref<SceneObject> _spawnBulletPoint;
    float _reloadDelay = 0;
    ImpactFeedback _shotFeedBack = ImpactFeedback::Light;
    std::string _shotSound;
};

/// Fires one shot after each reload.
class ShotgunWeapon final : public GunWeapon {
public:
    void Initialize() override;
    void Dispose() override { _shotRoutine.Stop(); }
    /// Fires now, and reloads for the next.
    void Shot();

private:
    RoutineHandle _shotRoutine;
};

/// Fires a burst after each reload.
class RifleWeapon : public GunWeapon {
public:
    static void Describe(Fields<RifleWeapon>& fields);

    void Initialize() override { ScheduleBurst(); }
    void Dispose() override { StopFire(); }

protected:
    virtual void StartFire();
    virtual void BeforeShot();
    virtual void Shot() { FireBullet(); }
    virtual void StopFireInQueue() { _shotRoutine.Stop(); }
    virtual void StopFire();

private:
    void ScheduleBurst();
    void ContinueBurst();

    float _reloadQueueDelay = 0;
    int _bulletsInQueue = 1;

    RoutineHandle _burstRoutine;
    RoutineHandle _shotRoutine;
    int _currentCountBulletsInQueue = 0;
};

/// A rifle whose motor whirrs for as long as a burst lasts.
class MinigunWeapon final : public RifleWeapon {
public:
    static void Describe(Fields<MinigunWeapon>& fields);

private:
    void StartFire() override;
    void StopFire() override;

    std::string _startBackgroundSound;
    std::string _backgroundSound;
    Ref<AudioSourceUnit> _loopUnit;
};

}  // namespace knockabout
