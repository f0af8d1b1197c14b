#pragma once

#include "gameplay/characters/character_implementation.h"

namespace knockabout {

class BotStateTransition;
class EnemySettings;
struct EnemyLevelInfo;

/// The enemy's brain: a state machine, under a random name and flag.
class EnemyImplementation final : public CharacterImplementation {
public:
    static void Describe(Fields<EnemyImplementation>& fields);
    void FillDefaults() override;

    void Initialize() override;
    void Dispose() override;
    void StartMatch() override;

    const EnemySettings& CurrentSettings() const { return *_enemySettings; }
    /// Draws hands and legs into `info`, and dresses the fighter.
    void SetEnemyInfo(EnemyLevelInfo& info);
    /// The player's fighter; none outside a fight level.
    CharacterBase* GetNearestCharacter() const;

private:
    Ref<BotStateTransition> _botStateTransition;
    Ref<EnemySettings> _enemySettings;
};

}  // namespace knockabout
