#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace knockabout {

/// A small generator of our own, so that a seed gives the same run with every standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From `min` up to, not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

}  // namespace knockabout
