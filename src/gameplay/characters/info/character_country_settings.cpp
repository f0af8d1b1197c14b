/*
 * Holds the lists of names and flags from content, draws from them at random, and finds a flag by
 * its sprite's name. Name and flag are drawn separately, so a name is not tied to a particular
 * flag.
 */
#include "gameplay/characters/info/character_country_settings.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "framework/core/utils/list_utills.h"

namespace knockabout {

void CharacterCountrySettings::Describe(Fields<CharacterCountrySettings>& fields) {
    fields.Add("names", &CharacterCountrySettings::_names);
    fields.Add("availableCountries", &CharacterCountrySettings::_availableCountries);
}

CharacterCountryInfo CharacterCountrySettings::RandomInfo() const {
    Sprite* country = RandomCountry();
    return {RandomName(), country};
}

std::string CharacterCountrySettings::RandomName() const {
    return ListUtills::GetRandomElement(_names);
}

Sprite* CharacterCountrySettings::RandomCountry() const {
    return ListUtills::GetRandomElement(_availableCountries);
}

Sprite* CharacterCountrySettings::CountryByName(std::string_view spriteName) const {
    for (Sprite* country : _availableCountries) {
        // Empty entries are skipped, and the first exact match wins. A name that matches none
        // gives nullptr.
        if (country && country->Name() == spriteName) return country;
    }
    return nullptr;
}

}  // namespace knockabout
