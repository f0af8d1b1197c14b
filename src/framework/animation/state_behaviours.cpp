/*
 * Lets animator states act on their surroundings: one behaviour sends a bus key on exit, the other
 * writes a random integer into an animator parameter on entry.
 */
#include "framework/animation/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"
#include "framework/core/events/events_manager.h"

namespace knockabout {

void StateAnimatorListener::Describe(Fields<StateAnimatorListener>& fields) {
    fields.Add("exitKey", &StateAnimatorListener::_exitKey).Required();
}

void StateAnimatorListener::OnStateExit(Animator&, const AnimatorStateInfo&) {
    EventsManager::Instance().Send(_exitKey);
}

void RandomIdStateMachine::Describe(Fields<RandomIdStateMachine>& fields) {
    fields.Add("parameterName", &RandomIdStateMachine::_parameterName).Required();
    fields.Add("countAnimations", &RandomIdStateMachine::_countAnimations).AtLeast(1);
}

// No earlier roll is kept here, so nothing stops the same variant from coming up twice in a row.
void RandomIdStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    animator.SetInteger(_parameterName, App().Random().Range(0, _countAnimations));
}

}  // namespace knockabout
