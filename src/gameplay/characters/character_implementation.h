#pragma once

#include "gameplay/characters/character_component.h"

namespace knockabout {

/// A fighter's brain: the player's finger or the enemy's state machine.
class CharacterImplementation : public CharacterComponent {
public:
    virtual void StartMatch() {}
};

}  // namespace knockabout
