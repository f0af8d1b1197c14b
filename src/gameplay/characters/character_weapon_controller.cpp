/*
 * Collects the weapons under the fighter, ties each one to its character and to this controller,
 * and disposes of them when the fighter stops.
 */
#include "gameplay/characters/character_weapon_controller.h"

#include <algorithm>

#include "gameplay/characters/attacks/character_animator_controller.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/weapons/weapon_base.h"

namespace knockabout {

void CharacterWeaponController::Initialize() {
    for (WeaponBase* weapon : Character().Owner().GetComponentsInChildren<WeaponBase>()) {
        AddWeapon(*weapon);
        const std::string& name = weapon->Owner().Name();
        // "Glove_L" and "Glove_R" both give "Glove", so the second one gets false below. A name
        // without an underscore is used whole, because substr then runs to the end.
        const std::string prefix = name.substr(0, name.find('_'));
        const bool isFirstOfItsKind = std::ranges::count(_originalWeapons, prefix) == 0;
        weapon->ShouldPlayAffects = isFirstOfItsKind;
        if (isFirstOfItsKind) _originalWeapons.push_back(prefix);
    }
}

void CharacterWeaponController::Dispose() {
    Character().AnimatorController().SwitchAvailability(false);
    for (WeaponBase* weapon : _currentWeapons) {
        // A change of skin takes its weapons with it.
        if (weapon) weapon->Dispose();
    }
}

void CharacterWeaponController::AddWeapon(WeaponBase& weapon) {
    // Both links are set before Initialize, so the weapon can already use them there.
    weapon.Character = &Character();
    weapon.WeaponController = this;
    weapon.Initialize();
    _currentWeapons.emplace_back(&weapon);
}

}  // namespace knockabout
