/*
 * Runs a bot's state machine. Each frame updates the current state and, once that state can exit,
 * enters the first of its candidates that accepts. `Initialize` sets the machine to `None`, and
 * `Dispose` stops the updates and exits the current state.
 */
#include "gameplay/bots/bot_state_transition.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"
#include "gameplay/bots/enemy_implementation.h"

namespace knockabout {

void BotStateTransition::Describe(Fields<BotStateTransition>& fields) {
    fields.Add("enemy", &BotStateTransition::_enemy).Required();
}

void BotStateTransition::FillDefaults() {
    if (!_enemy) _enemy = GetComponent<EnemyImplementation>();
}

void BotStateTransition::Initialize() {
    _currentBotState = BotState::None;
    // The states and transitions are built once; a later call only goes back to `None`.
    if (!_stateBases.empty()) return;
    _stateBases[BotState::None] = std::make_unique<DummyBotState>(*this);
    _stateBases[BotState::Moving] = std::make_unique<MovingBotState>(*this);
    _stateBases[BotState::Attack] = std::make_unique<AttackBotState>(*this);

    AddTransition(BotState::None, BotState::Attack);
    AddTransition(BotState::None, BotState::Moving);
    AddTransition(BotState::Attack, BotState::None);
    AddTransition(BotState::Attack, BotState::Moving);
    // The only way out of `Moving`: it has no transition to `None`.
    AddTransition(BotState::Moving, BotState::Attack);
}

void BotStateTransition::Dispose() {
    _isActive = false;
    if (!_stateBases.empty()) _stateBases.at(_currentBotState)->StateExit();
}

void BotStateTransition::OnFrame() {
    if (!_isActive || _stateBases.empty()) return;
    BotStateBase& current = *_stateBases.at(_currentBotState);
    current.UpdateState(App().Time().Delta());
    if (!current.CanExit()) return;

    for (const BotState candidate : _availableTransitions[_currentBotState]) {
        BotStateBase& next = *_stateBases.at(candidate);
        // Asked before the current state exits, so if all candidates refuse, it simply runs on.
        if (!next.TryEntry()) continue;
        current.StateExit();
        _currentBotState = candidate;
        next.StateEntry();
        // One change a frame at most; the new state gets its first update in the next frame.
        return;
    }
}

}  // namespace knockabout
