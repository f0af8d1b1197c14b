/*
 * Places weapon pick-ups at random points after a delay and lets each disappear on touch. The
 * controller creates a trigger and hands it its weapon at once, since the trigger builds the model
 * from those settings when it starts. A touch then plays the effect and sound and switches the
 * object off.
 */
#include "gameplay/levels/props/weapon_pickups.h"

#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/utils/list_utills.h"
#include "gameplay/effects/effects_utils.h"
#include "gameplay/weapons/weapon_settings.h"

namespace knockabout {

void SelectionWeaponTrigger::Describe(Fields<SelectionWeaponTrigger>& fields) {
    fields.Add("weaponSettings", &SelectionWeaponTrigger::_weaponSettings);
    fields.Add("spawnEffect", &SelectionWeaponTrigger::_spawnEffect);
    fields.Add("selectionEffect", &SelectionWeaponTrigger::_selectionEffect);
    fields.Add("selectSounds", &SelectionWeaponTrigger::_selectSounds);
}

void SelectionWeaponTrigger::SetWeaponSettings(const WeaponSettings* settings) {
    // Only stores the settings: a call after `OnStart` does not change the model on show.
    _weaponSettings = settings;
}

void SelectionWeaponTrigger::OnStart() {
    // Without a model there is no spawn effect either, but the trigger still reacts to a touch.
    if (!_weaponSettings || !_weaponSettings->WeaponModelTemplate) return;
    if (_spawnEffect) EffectsUtils::Spawn(*_spawnEffect);
    Instantiate(*_weaponSettings->WeaponModelTemplate, &Owner()).SetLocalPosition(Vector3(0));
}

void SelectionWeaponTrigger::AnyCharacterTrigger(CharacterBase& /*character*/) {
    // Several body parts may enter in the same step.
    if (!Owner().IsActiveSelf()) return;
    if (_selectionEffect) EffectsUtils::Spawn(*_selectionEffect);
    SoundManager::Instance().PlaySfx(ListUtills::GetRandomElement(_selectSounds));
    // Being inactive is also what makes the check above turn away further body parts.
    Owner().SetActive(false);
}

void SelectionWeaponController::Describe(Fields<SelectionWeaponController>& fields) {
    using Self = SelectionWeaponController;
    fields.Add("triggerTemplate", &Self::_triggerTemplate).Required();
    fields.Add("spawnWeaponsCount", &Self::_spawnWeaponsCount).AtLeast(0);
    fields.Add("spawnDelay", &Self::_spawnDelay).AtLeast(0);  // Seconds of game time.
    fields.Add("spawnPoints", &Self::_spawnPoints);
    fields.Add("weapons", &Self::_weapons);
    fields.Add("isRepeatWeapons", &Self::_isRepeatWeapons);
}

void SelectionWeaponController::StartMatch() {
    DelayManager::Instance().ExecuteInTime(this, _spawnDelay, [this] { SpawnWeapons(); });
}

void SelectionWeaponController::SpawnWeapons() {
    // Works on copies, so the erasing below leaves the configured lists whole for another call.
    std::vector<Ref<SceneObject>> points = _spawnPoints;
    std::vector<Ref<WeaponSettings>> weapons = _weapons;
    // Asked for 5 with 3 points and 2 weapons, it places 2 if weapons may not repeat, otherwise 3.
    for (int placed = 0; placed < _spawnWeaponsCount && !points.empty() && !weapons.empty(); ++placed) {
        const Ref<SceneObject> point = ListUtills::GetRandomElement(points);
        const Ref<WeaponSettings> weapon = ListUtills::GetRandomElement(weapons);
        std::erase(points, point);
        // `std::erase` drops every equal entry, so a weapon listed twice is still placed only
        // once.
        if (!_isRepeatWeapons) std::erase(weapons, weapon);
        Instantiate(*_triggerTemplate, point->Position(), point->Rotation(), &Owner()).SetWeaponSettings(weapon);
    }
}

}  // namespace knockabout
