#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "framework/animation/state_behaviours.h"

namespace knockabout {

void RegisterFrameworkTypes(TypeRegistry& types) {
    // By name.
    types.Add<RandomIdStateMachine>();
    types.Add<StateAnimatorListener>();
    types.Add<StateMachineCustomBehaviour>();
}

}  // namespace knockabout
