/*
 * Describes the weapon type, the one field that derived weapons inherit from here.
 */
#include "gameplay/weapons/weapon_base.h"

#include "engine/fields/fields.h"

namespace knockabout {

void WeaponBase::Describe(Fields<WeaponBase>& fields) {
    fields.Add("weaponType", &WeaponBase::_weaponType);
}

}  // namespace knockabout
