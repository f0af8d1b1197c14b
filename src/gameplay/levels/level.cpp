/*
 * Runs a fight from the spawning of its fighters to its result. Initialize makes both, listens to
 * their damage and deaths and points them at each other; StartLevel then starts the match for
 * them. A strong hit changes the time scale for a while. The first death stops the listening
 * through Dispose, decides the level and leaves the ending to the finish controller, whose
 * callback finishes the level. The list of fighters outlives Dispose, since the survivor still has
 * to celebrate, and the next Initialize empties it.
 */
#include "gameplay/levels/level.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/fields/fields.h"
#include "framework/core/time/delay_manager.h"
#include "gameplay/bots/enemy_implementation.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_target_controller.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/levels/finish/level_finish_controller.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"

namespace knockabout {
namespace {

// Null when the character is driven by another kind of implementation.
template <class Implementation>
Implementation* ImplementationOf(const CharacterBase& character) {
    return dynamic_cast<Implementation*>(&character.GetCharacterImplementation());
}

// Works one way only, so Initialize calls it once for each fighter.
void SetOn(CharacterBase& character, const CharacterBase& opponent) {
    character.CharacterRagdoll().SetLookTarget(&opponent.CenterPoint());
    character.GetMoveController().SetTarget(opponent.GetMoveTargetInfo());
}

}  // namespace

void Level::CharacterSpawnInfo::Describe(Fields<CharacterSpawnInfo>& fields) {
    fields.Add("point", &CharacterSpawnInfo::Point).Required();
    fields.Add("characterTemplate", &CharacterSpawnInfo::CharacterTemplate).Required();
}

void Level::Describe(Fields<Level>& fields) {
    fields.Inherit<CommonLevel>();
    fields.Add("playerSpawnInfo", &Level::_playerSpawnInfo);
    fields.Add("enemySpawnInfo", &Level::_enemySpawnInfo);
    fields.Add("enemyLevelInfo", &Level::_enemyLevelInfo);
    fields.Add("playerLevelInfo", &Level::_playerLevelInfo);
    fields.Add("cameraTargetController", &Level::_cameraTargetController).Required();
    fields.Add("levelFinishController", &Level::_levelFinishController).Required();
    fields.Add("timeScale", &Level::_timeScale);           // the slow motion of a strong hit
    fields.Add("duration", &Level::_duration).AtLeast(0);  // and its real seconds
    fields.Add("minForce", &Level::_minForce).Above(0);    // newton seconds
}

void Level::Validate() const {
    if (!GetCameraController()) RefuseField("cameraController", "a fight needs a camera rig");
    // The base version is named outright because the override returns `_currentSpawnRoot`, which
    // is not set before Initialize.
    if (!CommonLevel::SpawnObjectsRoot()) RefuseField("spawnObjectsRoot", "a fight needs a place for its fighters");
    if (!_playerSpawnInfo.CharacterTemplate->Owner().GetComponentInChildren<PlayerImplementation>()) {
        RefuseField("playerSpawnInfo", "its fighter has no PlayerImplementation");
    }
    if (!_enemySpawnInfo.CharacterTemplate->Owner().GetComponentInChildren<EnemyImplementation>()) {
        RefuseField("enemySpawnInfo", "its fighter has no EnemyImplementation");
    }
}

CharacterBase* Level::GetCharacter(CharacterTeam team) const {
    // Finds nobody before the first Initialize, as the list is still empty.
    const auto found = std::ranges::find(_characters, team, [](const auto& it) { return it->GetCharacterTeam(); });
    return found == _characters.end() ? nullptr : found->Get();
}

void Level::SetKinematicCharacters(bool isKinematic) {
    for (CharacterBase* character : _characters) character->CharacterRagdoll().SetKinematic(isKinematic);
}

float Level::Progress() const {
    if (!_enemyImplementation) return 0;
    const HealthComponent& health = _enemyImplementation->Character().GetHealthComponent();
    // With 30 left of 120 this is 1 - 30 / 120 = 0.75; at -12 it is 1.1.
    return 1 - health.CurrentHealth() / health.CurrentStartHealth();
}

bool Level::IsLevelFinished() const {
    return CommonLevel::IsLevelFinished() || _levelFinishController->IsFatality();
}

void Level::Initialize() {
    CommonLevel::Initialize();
    Log::Info("==========Initialize level==========");
    // Spawn asks the overridden SpawnObjectsRoot for the parent, so this must be set before the
    // fighters are made. After an earlier Dispose it would still be the root of the finish
    // controller.
    _currentSpawnRoot = CommonLevel::SpawnObjectsRoot();
    _characters.clear();

    CharacterBase& player = Spawn(_playerSpawnInfo);
    CharacterBase& enemy = Spawn(_enemySpawnInfo);
    _playerImplementation = ImplementationOf<PlayerImplementation>(player);
    _enemyImplementation = ImplementationOf<EnemyImplementation>(enemy);

    // The health component reads 0 as its own.
    enemy.GetHealthComponent().SetCurrentStartHealth(_enemyLevelInfo.StartHealth.value_or(0));
    for (CharacterBase* character : _characters) {
        character->Initialize();
        character->OnKilled.Add(this, &Level::CharacterBaseOnOnKilled);
        character->GetHealthComponent().OnDamage.Add(this, &Level::CharacterBaseOnOnDamage);
    }
    _enemyImplementation->SetEnemyInfo(_enemyLevelInfo);

    _levelFinishController->Initialize();
    CameraFocusCharacter();
    _cameraTargetController->Initialize();
    SetOn(player, enemy);
    SetOn(enemy, player);
}

void Level::Dispose() {
    CommonLevel::Dispose();
    // From now on, whoever asks the level where to spawn things gets the place meant for the
    // ending.
    _currentSpawnRoot = _levelFinishController->SpawnObjectsRoot();
    _cameraTargetController->Dispose();
    for (CharacterBase* character : _characters) {
        character->Dispose();
        // After a kill this runs inside the raise of that same event, so the event must allow a
        // handler to be removed while it is being raised.
        character->OnKilled.Remove(this, &Level::CharacterBaseOnOnKilled);
        character->GetHealthComponent().OnDamage.Remove(this, &Level::CharacterBaseOnOnDamage);
    }
    // A pending reset from a strong hit would otherwise go off during the ending and undo the time
    // scale that the finish controller has set.
    _damageTimeScaleRoutine.Stop();
    TimeManager::Instance().SetDefault(_timeScale.SwitchDuration);
}

void Level::StartLevel() {
    CommonLevel::StartLevel();
    for (CharacterBase* character : _characters) character->StartMatch();
}

CharacterBase& Level::Spawn(const CharacterSpawnInfo& info) {
    CharacterBase& character =
        Instantiate(*info.CharacterTemplate, info.Point->Position(), info.Point->Rotation(), SpawnObjectsRoot());
    _characters.push_back(&character);
    return character;
}

void Level::CameraFocusCharacter() {
    CameraController& camera = *GetCameraController();
    camera.SetCurrentTarget(&_cameraTargetController->Owner());
    camera.SetNewCameraInfo(CameraTypes::Game, {}, {}, true);
    camera.Refresh();
}

void Level::CharacterBaseOnOnDamage(const DamageInfo& info) {
    // A hit of exactly the least force still counts as strong.
    if (info.Strength() < _minForce) return;
    // Each strong hit starts the wait anew. With a duration of 0.5, hits at 0 and 0.3 seconds
    // bring the default back at 0.8; without the stop, the first hit would end the effect at 0.5.
    _damageTimeScaleRoutine.Stop();
    TimeManager::Instance().SetTimeScale(_timeScale);
    _damageTimeScaleRoutine = DelayManager::Instance().ExecuteInTimeUnscaled(
        this, _duration, [this] { TimeManager::Instance().SetDefault(_timeScale.SwitchDuration); });
}

void Level::CharacterBaseOnOnKilled(CharacterBase& killed) {
    // Has to come before TryFinishLevel, because it sets the time scale back to the default and
    // would cancel the one chosen for the ending. It also keeps a second death from deciding the
    // level again.
    Dispose();
    for (CharacterBase* character : _characters) {
        if (character != &killed) character->Celebrate();
    }
    // Compares addresses: the level is lost only when the player's own character is the one that
    // fell.
    const bool isWin = &killed != &_playerImplementation->Character();
    // Saved now: the ending and the fatality only show a result that nothing can take back.
    DecideLevel(isWin);
    _levelFinishController->TryFinishLevel(isWin, [this, isWin] { FinishLevel(isWin); });
}

}  // namespace knockabout
