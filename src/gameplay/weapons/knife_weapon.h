#pragma once

#include <string>

#include "gameplay/characters/damage_info.h"
#include "gameplay/weapons/weapon_base.h"

namespace knockabout {

/// Hurts the opponent's part that its trigger collider meets, and then rests for a moment.
class KnifeWeapon final : public WeaponBase {
public:
    static void Describe(Fields<KnifeWeapon>& fields);

    void Initialize() override { _isActive = true; }
    void Dispose() override;

    void OnTriggerBegin(Collider& other) override;

private:
    DamageInfo _damageInfo;
    float _damageDelay = 0;
    std::string _hitSound;

    bool _isActive = false;
    RoutineHandle _rearmRoutine;
};

}  // namespace knockabout
