#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class CharacterBase;
class CharacterWeaponController;

enum class WeaponType { Manual = 0, Rifle = 1 };

/// Something below a fighter that hurts by itself, from `Initialize` until `Dispose`.
class WeaponBase : public Component, public IFullInititable, public IContactListener {
public:
    static void Describe(Fields<WeaponBase>& fields);

    // The fighter's weapon controller sets these before `Initialize`.
    Ref<CharacterBase> Character;
    Ref<CharacterWeaponController> WeaponController;
    /// False for the twin in the other hand, which would only double the sounds and pulses.
    bool ShouldPlayAffects = false;

    WeaponType GetWeaponType() const { return _weaponType; }

    void Initialize() override {}
    void Dispose() override {}

private:
    WeaponType _weaponType = WeaponType::Manual;
};

}  // namespace knockabout
