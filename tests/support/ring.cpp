/*
 * Sets up a fight by writing fighter and level templates into the test world, spawning the
 * managers and having the levels manager create the level, from which the fighters are then
 * fetched. Tests steer the player with Drag and LetGo, which pair raw touches with the input
 * events that the game listens for. Hit and IsStanding act on a fighter directly and need no
 * finger.
 */
#include "support/ring.h"

#include <utility>

#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/events/event_keys.h"
#include "framework/core/events/events_manager.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level.h"

namespace knockabout {
namespace {

// The floor is 2 high and centred at -1, so its top lies at height 0. EnemyPoint is turned by 180
// degrees to face the player and gets its position from the constructor. The finish durations of
// 1000 keep the level from moving on during a test. The text must end at the top level, because
// the constructor appends a `set:` entry.
constexpr auto RingLevel = R"(
Level:
  cameraController: Camera
  spawnObjectsRoot: Spawned
  cameraTargetController: Focus
  levelFinishController: .
  playerSpawnInfo: {point: PlayerPoint, characterTemplate: Ring/Player}
  enemySpawnInfo: {point: EnemyPoint, characterTemplate: Ring/Enemy}
  enemyLevelInfo: {set: Skins/Sets/Default, availableHands: [Parts/Hands/Default], availableLegs: [Parts/Legs/Default]}
  timeScale: {timeScale: 0.25, switchDuration: 0.08}
  duration: 0.45
LevelFinishController:
  level: .
  spawnObjectsRoot: Spawned
  winInfo: {finishTime: {timeScale: 1}, duration: 1000}
  loseInfo: {finishTime: {timeScale: 1}, duration: 1000}
children:
  - {name: Camera, Camera: {}, CameraController: {cameraInfos: [{type: Game}]}}
  - {name: Floor, layer: Ground, position: [0, -1, 0], BoxCollider: {size: [20, 2, 400]}}
  - {name: Focus, CameraTargetController: {}}
  - {name: Spawned}
  - {name: PlayerPoint, position: [0, 0.5, 0]}
  - {name: EnemyPoint, rotation: [0, 180, 0]}
)";

// The single level listed here, Levels/Fight, is the file that the constructor fills with the
// ring.
constexpr auto RingManagers = R"(
children:
  - {name: GameContainer, GameContainer: {textsSettings: Settings/Texts}}
  - name: GameManager
    GameManager:
      enabled: false
      countrySettings: Settings/Countries
      gameSettings: Settings/Game
      winRewardSettings: Settings/WinRewards
  - name: CommonLevelsManager
    CommonLevelsManager:
      currentLocationsSettings: {locationInfos: [{levelInfos: [{levelTemplateAsset: Levels/Fight}]}]}
)";

// Where the finger first touches, in pixels; Drag measures its offsets from here.
const Vector2 Landing{270, 400};

}  // namespace

// The files have to be in place before CreateLevel, which loads them. The overrides are pasted in
// as text: those of the fighters follow the `base:` line as top-level entries, while those of the
// level join a `set:` mapping. A gap of 4 places the enemy at [0, 0, 4]. Without level overrides
// the mapping ends in a comma, which YAML allows.
Ring::Ring(const RingOptions& options) : TestWorld(options.AddTypes, options.Seed) {
    SetFrameRate(options.FrameRate);
    AddFile("Ring/Player.template", "base: Fighters/Player\n" + options.PlayerOverrides);
    AddFile("Ring/Enemy.template", "base: Fighters/Enemy\n" + options.EnemyOverrides);
    // It takes the place of a shipped file, because the catalogue finds levels through the GUID table.
    AddFile("Levels/Fight.template", fmt::format("{}set: {{Level.minForce: {}, EnemyPoint/position: [0, 0, {}], {}}}",
                                                 RingLevel, MinForce, options.Gap, options.LevelOverrides));
    Spawn(RingManagers);
    CommonLevelsManager::Instance().CreateLevel();
    _level = CommonLevelsManager::Instance().GetCurrentLevel<Level>();
}

CharacterBase& Ring::Player() const {
    return *_level->GetCharacter(CharacterTeam::Player);
}

CharacterBase& Ring::Enemy() const {
    return *_level->GetCharacter(CharacterTeam::Enemy);
}

// The enemy is switched off and dropped as a target first, so that the player's gaze is free for
// the horizon, 1000 away along Z: a `side` of -1 puts it at -1000. Half a second then passes for
// the player to turn before the match starts.
void Ring::StartSolo(float side) {
    Enemy().Owner().SetActive(false);
    Player().GetMoveController().SetTarget({});
    SceneObject& horizon = CreateObject("Horizon");
    horizon.SetPosition({0, 0, side * 1000});
    Player().CharacterRagdoll().SetLookTarget(&horizon);
    Run(0.5f);
    Player().StartMatch();
}

// Only the first call presses, runs a frame and sends the event; later ones just move the finger.
// Offsets don't add up: {10, 0} given twice leaves it at 280, 400. The move itself runs no frame,
// so it takes effect when the test next steps.
void Ring::Drag(Vector2 offset) {
    if (!std::exchange(_isFingerDown, true)) {
        App().Input().Press(0, Landing);
        Step();
        EventsManager::Instance().Send(EventKeys::GameDefaultInputDown);
    }
    App().Input().Move(0, Landing + offset);
}

// Does nothing when no finger is down, so it can be called twice. The frame lets the input see the
// release before the event goes out.
void Ring::LetGo() {
    if (!std::exchange(_isFingerDown, false)) return;
    App().Input().Release(0, Landing);
    Step();
    EventsManager::Instance().Send(EventKeys::GameDefaultInputUp);
}

// The direction is the reverse of the fighter's forward, which drives it backwards. The result is
// TryDamage's own.
bool Ring::Hit(CharacterBase& fighter, float force, float damage, CharacterRagdollController::Role part) {
    return fighter.GetHealthComponent().TryDamage({force, damage, 1, -fighter.CurrentForward(), Center(fighter),
                                                   &fighter.CharacterRagdoll().Part(part).GetRigidbody()});
}

// The flags alone don't suffice: the centre must also be above 1.1, and exactly 1.1 doesn't count.
bool Ring::IsStanding(const CharacterBase& fighter) {
    const CharacterRagdollController& ragdoll = fighter.CharacterRagdoll();
    return !ragdoll.IsFall() && !ragdoll.IsRagdollActive() && Center(fighter).y > 1.1f;
}

}  // namespace knockabout
