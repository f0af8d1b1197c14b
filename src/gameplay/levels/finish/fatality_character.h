#pragma once

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "gameplay/characters/character_team.h"

namespace knockabout {

class CharactersComboSkinController;

/// A fighter's stunt double: the same looks and no physics, for a timeline to move.
class FatalityCharacter : public Component, public IFullInititable {
public:
    static void Describe(Fields<FatalityCharacter>& fields);
    void FillDefaults() override;

    void Initialize() override;
    void Dispose() override;

protected:
    Ref<CharactersComboSkinController> _characterSkinController;
};

/// Its skin controller follows what the player wears.
class PlayerCharacterFatality final : public FatalityCharacter {};

/// Dresses like the level's enemy. In the menu's preview it keeps its own looks.
class EnemyFatalityCharacter final : public FatalityCharacter {
public:
    static void Describe(Fields<EnemyFatalityCharacter>& fields);

    void Initialize() override;

private:
    CharacterTeam _team = CharacterTeam::Enemy;
};

}  // namespace knockabout
