/*
 * Lets content name the fighter a component belongs to, and otherwise searches upwards for it,
 * because Character() dereferences the reference without a check.
 */
#include "gameplay/characters/character_component.h"

#include "engine/fields/fields.h"
#include "gameplay/characters/character_base.h"

namespace knockabout {

void CharacterComponent::Describe(Fields<CharacterComponent>& fields) {
    fields.Add("character", &CharacterComponent::_character).Required();
}

void CharacterComponent::FillDefaults() {
    if (!_character) _character = Owner().GetComponentInParent<CharacterBase>();
}

}  // namespace knockabout
