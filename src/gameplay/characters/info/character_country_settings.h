#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace knockabout {

class Sprite;

/// Who a fighter claims to be.
struct CharacterCountryInfo {
    std::string Name;
    /// The flag; may be empty.
    Ref<Sprite> Country;
};

/// The names and flags that enemies are given.
class CharacterCountrySettings final : public Asset {
public:
    static void Describe(Fields<CharacterCountrySettings>& fields);

    // An empty list gives no name, or no flag.
    CharacterCountryInfo RandomInfo() const;
    std::string RandomName() const;
    Sprite* RandomCountry() const;
    Sprite* CountryByName(std::string_view spriteName) const;

private:
    std::vector<std::string> _names;
    std::vector<Ref<Sprite>> _availableCountries;
};

}  // namespace knockabout
