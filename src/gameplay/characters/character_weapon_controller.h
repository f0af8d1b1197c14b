#pragma once

#include <string>
#include <vector>

#include "gameplay/characters/character_component.h"

namespace knockabout {

class WeaponBase;

/// Finds the weapons that the fighter's skins brought along, and starts and stops them.
class CharacterWeaponController final : public CharacterComponent {
public:
    /// Of the weapons whose names agree up to the first underscore, only the first is heard and felt.
    void Initialize() override;
    void Dispose() override;
    void AddWeapon(WeaponBase& weapon);

private:
    std::vector<Ref<WeaponBase>> _currentWeapons;
    std::vector<std::string> _originalWeapons;
};

}  // namespace knockabout
