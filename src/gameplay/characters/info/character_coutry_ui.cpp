/*
 * Puts a fighter's name and flag on screen, and works with either widget left out.
 */
#include "gameplay/characters/info/character_coutry_ui.h"

#include "engine/fields/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace knockabout {

void CharacterCoutryUi::Describe(Fields<CharacterCoutryUi>& fields) {
    fields.Add("name", &CharacterCoutryUi::_name);
    fields.Add("country", &CharacterCoutryUi::_country);
}

void CharacterCoutryUi::Initialize(const CharacterCountryInfo& info) {
    if (_name) _name->SetText(info.Name);
    if (!_country) return;
    _country->SetSprite(info.Country);
    // Hides the flag's object when there is no flag, and shows it again if a later call brings
    // one.
    _country->Owner().SetActive(info.Country.Get() != nullptr);
}

}  // namespace knockabout
