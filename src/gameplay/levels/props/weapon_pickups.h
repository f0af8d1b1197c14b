#pragma once

#include <string>
#include <vector>

#include "gameplay/levels/props/trigger_base.h"

namespace knockabout {

class EffectSpawner;
class WeaponSettings;

/// Shows a weapon's model, and vanishes with a flourish when a fighter walks into it. It arms nobody.
class SelectionWeaponTrigger final : public TriggerBase {
public:
    static void Describe(Fields<SelectionWeaponTrigger>& fields);

    /// Before its first frame.
    void SetWeaponSettings(const WeaponSettings* settings);

    void AnyCharacterTrigger(CharacterBase& character) override;
    void OnStart() override;

private:
    Ref<const WeaponSettings> _weaponSettings;
    Ref<EffectSpawner> _spawnEffect;
    Ref<EffectSpawner> _selectionEffect;
    std::vector<std::string> _selectSounds;
};

/// Scatters pick-ups over a level a while into the match.
class SelectionWeaponController final : public Component {
public:
    static void Describe(Fields<SelectionWeaponController>& fields);

    /// Places fewer than it was asked to when it runs out of points, or of weapons that may not repeat.
    void StartMatch();

private:
    void SpawnWeapons();

    Ref<SelectionWeaponTrigger> _triggerTemplate;
    int _spawnWeaponsCount = 1;
    float _spawnDelay = 5;
    std::vector<Ref<SceneObject>> _spawnPoints;
    std::vector<Ref<WeaponSettings>> _weapons;
    bool _isRepeatWeapons = false;
};

}  // namespace knockabout
