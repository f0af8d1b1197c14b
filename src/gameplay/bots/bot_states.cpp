/*
 * Gives the bot states their behaviour. Each state reaches the fighter and its settings through
 * the transition object it was built with, so it keeps no copy of either. A state raises its
 * can-exit flag when it may be left. Moving may be left from the start, while an attack holds on
 * until it finishes or its entry conditions fail.
 */
#include "gameplay/bots/bot_states.h"

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/time/game_time.h"
#include "framework/core/time/delay_manager.h"
#include "gameplay/bots/bot_state_transition.h"
#include "gameplay/bots/enemy_implementation.h"
#include "gameplay/bots/enemy_settings.h"
#include "gameplay/characters/attacks/character_attack_controller.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"

namespace knockabout {

EnemyImplementation& BotStateBase::Enemy() const {
    return _transition.Enemy();
}

CharacterBase& BotStateBase::Character() const {
    return Enemy().Character();
}

const EnemySettings& BotStateBase::GetEnemySettings() const {
    return Enemy().CurrentSettings();
}

// With back 30 and idle 20, rolls 0 to 29 back off, 30 to 50 stand and 51 to 99 advance.
MovingState MovingBotState::StateForRoll(int roll, const EnemySettings& settings) {
    const int back = settings.ProbabilityBackDirection();
    if (roll < back) return MovingState::Back;
    return roll <= back + settings.ProbabilityIdle() ? MovingState::Idle : MovingState::Forward;
}

Vector3 MovingBotState::Direction() const {
    return Character().CurrentForward();
}

void MovingBotState::StateEntry() {
    RollDirection();
    // An attack need not wait for the next roll to take over.
    SetCanExit(true);
}

void MovingBotState::StateExit() {
    // The roll renews itself, so a pending one would keep the chain going after the state was
    // left, and coming back would start a second.
    DelayManager::Instance().StopExecuter(_nextRoll);
}

void MovingBotState::UpdateState(float deltaTime) {
    CharacterRagdollController& ragdoll = Character().CharacterRagdoll();
    const Vector3 push = Direction() * GetEnemySettings().MovingSpeed() * deltaTime;
    if (_currentMovingState == MovingState::Forward) ragdoll.AddForce(push);
    if (_currentMovingState == MovingState::Back) ragdoll.AddForce(-push);
    // As much a second as one push each physics step, so that it gets up as fast at any frame rate.
    ragdoll.StandUpForce(Axis::Up * (deltaTime / App().Time().FixedStep()));
}

void MovingBotState::RollDirection() {
    _currentMovingState = StateForRoll(App().Random().Range(0, 100), GetEnemySettings());
    // Each roll books the next and overwrites the handle, which thus refers to the pending one.
    _nextRoll = DelayManager::Instance().ExecuteInTime(this, GetEnemySettings().RefreshDirectionDelay(),
                                                       [this] { RollDirection(); });
}

bool AttackBotState::TryEntry() const {
    // Knocked limp, it has nothing to attack with, and needs its moving state to push it back up.
    if (Character().CharacterRagdoll().IsRagdollActive()) return false;
    const CharacterBase* target = Enemy().GetNearestCharacter();
    return target && glm::distance(Character().CenterPoint().Position(), target->CenterPoint().Position()) <=
                         GetEnemySettings().MaxDistanceToEnemyForAttack();
}

void AttackBotState::StateEntry() {
    BotStateBase::StateEntry();
    // Subscribed before the attack starts, so that even one finishing at once is heard.
    Character().AttackController().OnAttackFinished.Add(this, [this] { SetCanExit(true); });
    Character().Attack();
}

void AttackBotState::StateExit() {
    Character().AttackController().OnAttackFinished.RemoveAll(this);
}

void AttackBotState::UpdateState(float /*deltaTime*/) {
    // The entry conditions double as conditions for staying. Failing them only permits the exit;
    // it does not stop the attack itself.
    if (!TryEntry()) SetCanExit(true);
}

}  // namespace knockabout
