#pragma once

#include <string>

#include "engine/animation/state_behaviour.h"
#include "engine/core/event.h"

namespace knockabout {

/// Tells the game when an animator enters and leaves a state. A screen's hide ends at such an exit.
class StateMachineCustomBehaviour final : public StateBehaviour {
public:
    Event<> OnStateExitEvent;
    Event<const AnimatorStateInfo&> OnStateEnterEvent;

    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { OnStateEnterEvent.Raise(state); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { OnStateExitEvent.Raise(); }
};

/// Sends a key on the event bus when the state is left.
class StateAnimatorListener final : public StateBehaviour {
public:
    static void Describe(Fields<StateAnimatorListener>& fields);

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

private:
    std::string _exitKey;
};

/// Rolls a parameter when the state is entered, so that its transitions can pick one of several variants.
class RandomIdStateMachine final : public StateBehaviour {
public:
    static void Describe(Fields<RandomIdStateMachine>& fields);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

private:
    std::string _parameterName;
    int _countAnimations = 1;
};

}  // namespace knockabout
