#pragma once

#include "gameplay/characters/character_component.h"

namespace knockabout {

/// Starts the fighter's next attack whenever the opponent is within its reach.
class AutoDamageController final : public CharacterComponent {
public:
    void Initialize() override { _isActive = true; }
    void Dispose() override { _isActive = false; }
    /// Attacks now, in reach or not.
    void Punch();

    void OnFrame() override;

private:
    bool _isActive = false;
};

}  // namespace knockabout
