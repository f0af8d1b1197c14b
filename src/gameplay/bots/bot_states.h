#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace knockabout {

class BotStateTransition;
class CharacterBase;
class EnemyImplementation;
class EnemySettings;

enum class BotState { None = 0, Falling = 1, Attack = 2, RecoveryAfterDamageAttack = 3, Moving = 4, Finish = 5 };
enum class MovingState { None = 0, Forward = 1, Back = 2, Idle = 3 };

/// One state of an enemy's mind.
class BotStateBase : public Object {
public:
    explicit BotStateBase(BotStateTransition& transition) : _transition(transition) {}

    virtual BotState GetBotState() const = 0;
    virtual bool CanExit() const { return _canExit; }
    virtual void SetCanExit(bool canExit) { _canExit = canExit; }
    /// Whether the enemy may pass into this state now.
    virtual bool TryEntry() const = 0;
    virtual void StateEntry() { SetCanExit(false); }
    virtual void StateExit() {}
    virtual void UpdateState(float /*deltaTime*/) {}

protected:
    EnemyImplementation& Enemy() const;
    CharacterBase& Character() const;
    const EnemySettings& GetEnemySettings() const;

private:
    BotStateTransition& _transition;
    bool _canExit = true;
};

/// Where the enemy waits for the fight to start. It never comes back.
class DummyBotState final : public BotStateBase {
public:
    using BotStateBase::BotStateBase;

    BotState GetBotState() const override { return BotState::None; }
    bool TryEntry() const override { return false; }
};

/// Advances, backs off or stands, choosing anew every so often, and gets up when it is down.
class MovingBotState final : public BotStateBase {
public:
    using BotStateBase::BotStateBase;

    /// What a roll from 0 to 99 means. Standing takes one value more than its percentage.
    static MovingState StateForRoll(int roll, const EnemySettings& settings);

    /// Toward the player.
    Vector3 Direction() const;

    BotState GetBotState() const override { return BotState::Moving; }
    bool TryEntry() const override { return true; }
    void StateEntry() override;
    void StateExit() override;
    void UpdateState(float deltaTime) override;

private:
    void RollDirection();

    MovingState _currentMovingState = MovingState::None;
    RoutineHandle _nextRoll;
};

/// Starts one attack, and lasts until it ends, the player is out of reach or the enemy is knocked limp.
class AttackBotState final : public BotStateBase {
public:
    using BotStateBase::BotStateBase;

    BotState GetBotState() const override { return BotState::Attack; }
    bool TryEntry() const override;
    void StateEntry() override;
    void StateExit() override;
    void UpdateState(float deltaTime) override;
};

}  // namespace knockabout
