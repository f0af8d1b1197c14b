#pragma once

namespace knockabout {

/// The slope at a key between stretches of these two slopes. Level where the line turns, and elsewhere their harmonic
/// mean, which keeps a smooth line from overshooting any key.
inline float SlopeBetween(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The cubic that leaves one key and reaches the next, `span` later, at the given slopes. `t` runs from 0 to 1.
template <class T>
T SmoothLine(const T& from, const T& fromSlope, const T& to, const T& toSlope, float span, float t) {
    const float share = t * t * (3 - 2 * t);
    return from * (1 - share) + to * share + span * t * (1 - t) * ((1 - t) * fromSlope - t * toSlope);
}

}  // namespace knockabout
