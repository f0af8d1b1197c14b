#pragma once

#include "engine/scene/component.h"
#include "gameplay/characters/info/character_country_settings.h"

namespace knockabout {

class Image;
class Text;

/// The name and flag over a fighter's head.
class CharacterCoutryUi final : public Component {
public:
    static void Describe(Fields<CharacterCoutryUi>& fields);

    void Initialize(const CharacterCountryInfo& info);

private:
    Ref<Text> _name;
    Ref<Image> _country;
};

}  // namespace knockabout
