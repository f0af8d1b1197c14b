/*
 * Describes the four public members of a weapon asset by name; none of them is marked `Required`
 * here, so an empty reference is not ruled out at this point.
 */
#include "gameplay/weapons/weapon_settings.h"

#include "engine/animation/animation_clip.h"
#include "engine/fields/fields.h"
#include "gameplay/weapons/weapon_base.h"

namespace knockabout {

void WeaponSettings::Describe(Fields<WeaponSettings>& fields) {
    fields.Add("weaponTemplate", &WeaponSettings::WeaponTemplate);
    fields.Add("weaponModelTemplate", &WeaponSettings::WeaponModelTemplate);
    fields.Add("animation", &WeaponSettings::Animation);
    fields.Add("isLoopAnimation", &WeaponSettings::IsLoopAnimation);
}

}  // namespace knockabout
