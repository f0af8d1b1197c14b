/*
 * Names the kinds of pulse that a caller can ask for.
 */
#pragma once

namespace knockabout {

enum class ImpactFeedback {
    Light = 0,
    Medium = 1,
    Heavy = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
};

}  // namespace knockabout
