#pragma once

#include <vector>

#include "framework/core/time/time_manager.h"
#include "gameplay/bots/enemy_level_info.h"
#include "gameplay/characters/character_team.h"
#include "gameplay/input/player_implementation.h"
#include "gameplay/levels/common_level.h"

namespace knockabout {

class CameraTargetController;
class CharacterBase;
class EnemyImplementation;
class LevelFinishController;
struct DamageInfo;

/// The fight: spawns the two fighters, sets them on each other, slows time on strong hits, and at the first kill hands
/// over to its finish controller.
class Level final : public CommonLevel {
public:
    struct CharacterSpawnInfo {
        static void Describe(Fields<CharacterSpawnInfo>& fields);

        Ref<SceneObject> Point;
        Ref<CharacterBase> CharacterTemplate;
    };

    static void Describe(Fields<Level>& fields);
    void Validate() const override;

    // Both are none until the level is initialised.
    PlayerImplementation* GetPlayerImplementation() const { return _playerImplementation; }
    EnemyImplementation* GetEnemyImplementation() const { return _enemyImplementation; }
    CharacterBase* GetCharacter(CharacterTeam team) const;
    void SetKinematicCharacters(bool isKinematic);

    LevelFinishController& GetLevelFinishController() const { return *_levelFinishController; }
    CameraTargetController& GetCameraTargetController() const { return *_cameraTargetController; }
    const EnemyLevelInfo& GetEnemyLevelInfo() const { return _enemyLevelInfo; }
    const PlayerLevelInfo& GetPlayerLevelInfo() const { return _playerLevelInfo; }
    /// The least strength of a hit that counts as strong.
    float MinForce() const { return _minForce; }

    /// The share of its health that the enemy has lost; above 1 after an overkill.
    float Progress() const override;
    SceneObject* SpawnObjectsRoot() const override { return _currentSpawnRoot; }
    /// Also while a fatality is under way.
    bool IsLevelFinished() const override;

    void Initialize() override;
    void Dispose() override;
    void StartLevel() override;

private:
    CharacterBase& Spawn(const CharacterSpawnInfo& info);
    void CameraFocusCharacter();
    void CharacterBaseOnOnDamage(const DamageInfo& info);
    void CharacterBaseOnOnKilled(CharacterBase& killed);

    CharacterSpawnInfo _playerSpawnInfo;
    CharacterSpawnInfo _enemySpawnInfo;
    EnemyLevelInfo _enemyLevelInfo;
    PlayerLevelInfo _playerLevelInfo;
    Ref<CameraTargetController> _cameraTargetController;
    Ref<LevelFinishController> _levelFinishController;
    TimeChangeInfo _timeScale;
    float _duration = 0;
    float _minForce = 0;

    Ref<PlayerImplementation> _playerImplementation;
    Ref<EnemyImplementation> _enemyImplementation;
    std::vector<Ref<CharacterBase>> _characters;
    RoutineHandle _damageTimeScaleRoutine;
    Ref<SceneObject> _currentSpawnRoot;
};

}  // namespace knockabout
