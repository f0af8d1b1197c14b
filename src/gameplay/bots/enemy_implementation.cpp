/*
 * Ties an enemy fighter to its state machine and its looks. Lifecycle calls are passed on to the
 * state machine, which in turn comes back here for the settings and the fighter to attack. The
 * country is picked at random on initialization, while clothing waits for level info to be handed
 * in.
 */
#include "gameplay/bots/enemy_implementation.h"

#include "engine/fields/fields.h"
#include "gameplay/bots/bot_state_transition.h"
#include "gameplay/bots/enemy_level_info.h"
#include "gameplay/bots/enemy_settings.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/info/character_coutry_ui.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level.h"

namespace knockabout {

void EnemyImplementation::Describe(Fields<EnemyImplementation>& fields) {
    fields.Inherit<CharacterImplementation>();
    fields.Add("botStateTransition", &EnemyImplementation::_botStateTransition).Required();
    fields.Add("enemySettings", &EnemyImplementation::_enemySettings).Required();
}

void EnemyImplementation::FillDefaults() {
    CharacterImplementation::FillDefaults();
    // A state machine set in content wins over the one found here.
    if (!_botStateTransition) _botStateTransition = GetComponent<BotStateTransition>();
}

void EnemyImplementation::Initialize() {
    _botStateTransition->Initialize();
    Character().CoutryUi().Initialize(GameManager::Instance().RandomCountryInfo());
}

void EnemyImplementation::Dispose() {
    _botStateTransition->Dispose();
}

void EnemyImplementation::StartMatch() {
    _botStateTransition->StartMatch();
}

void EnemyImplementation::SetEnemyInfo(EnemyLevelInfo& info) {
    // Drawn first, because dressing reads the drawn hands and legs.
    info.DrawParts();
    info.Dress(Character().SkinsController());
}

CharacterBase* EnemyImplementation::GetNearestCharacter() const {
    const Level* level = CommonLevelsManager::Instance().GetCurrentLevel<Level>();
    // Callers must expect null, as the attack state does when it tests its target.
    return level ? level->GetCharacter(CharacterTeam::Player) : nullptr;
}

}  // namespace knockabout
