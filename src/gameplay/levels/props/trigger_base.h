#pragma once

#include "engine/scene/component.h"

namespace knockabout {

class CharacterBase;

/// A zone that reacts to fighters. It needs a trigger collider on the "Trigger" layer, and hears of every body part
/// that enters: first as any fighter's, then as the player's or the enemy's.
class TriggerBase : public Component {
public:
    virtual void AnyCharacterTrigger(CharacterBase& /*character*/) {}
    virtual void PlayerCharacterTrigger(CharacterBase& /*character*/) {}
    virtual void EnemyCharacterTrigger(CharacterBase& /*character*/) {}
};

}  // namespace knockabout
