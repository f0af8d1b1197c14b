#pragma once

#include "gameplay/characters/character_base.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/levels/props/trigger_base.h"

namespace knockabout {

/// Kills any fighter that touches it: the drop beyond an arena's edge.
class DeathTrigger final : public TriggerBase {
public:
    void AnyCharacterTrigger(CharacterBase& character) override { character.GetHealthComponent().ForceKill(); }
};

}  // namespace knockabout
