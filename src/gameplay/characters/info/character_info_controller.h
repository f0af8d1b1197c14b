#pragma once

#include "gameplay/characters/character_component.h"

namespace knockabout {

class CharacterInfoHealth;

/// Binds the health bar over a fighter's head to that fighter.
class CharacterInfoController final : public CharacterComponent {
public:
    static void Describe(Fields<CharacterInfoController>& fields);
    void FillDefaults() override;

    void Initialize() override;
    void Dispose() override;

private:
    Ref<CharacterInfoHealth> _characterInfoHealth;
};

}  // namespace knockabout
