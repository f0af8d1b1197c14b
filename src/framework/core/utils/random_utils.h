/*
 * Tosses a coin by drawing 0 or 1 and taking 0 as true.
 */
#pragma once

#include "engine/application.h"
#include "engine/core/random_source.h"

namespace knockabout::RandomUtils {

inline bool RandomBool() {
    return App().Random().Range(0, 2) == 0;
}

}  // namespace knockabout::RandomUtils
