#pragma once

#include "engine/animation/animator_id.h"
#include "engine/fields/described.h"

namespace knockabout {

class Animator;

struct AnimatorStateInfo {
    AnimatorId NameHash;
    AnimatorId PathHash;       ///< With its controller's name in front: "Screen.Hide".
    AnimatorId FullPathHash;   ///< With its controller's resource path in front: "Ui/Motion/Screen.Hide".
    AnimatorId TagHash;        ///< Of the state's `tag`, by which code can tell a kind of state.
    float NormalizedTime = 0;  ///< 1 at the end of the clip; it keeps rising.
    float Length = 0;          ///< Of the clip, in seconds.
    float Speed = 1;
    float SpeedMultiplier = 1;  ///< The value of the state's speed parameter.
    bool IsLooping = false;
};

/// Code that a controller attaches to a state. Every animator has a copy of its own. Switching an animator off leaves
/// no state, and neither does a trigger that restarts the current one.
class StateBehaviour : public Described {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace knockabout
