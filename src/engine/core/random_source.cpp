/*
 * Each result is drawn from Next, which moves the single state on, so a run repeats only if the
 * same calls come in the same order.
 */
#include "engine/core/random_source.h"

namespace knockabout {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, and dividing by the largest such number makes 1
    // reachable.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1);
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints can overflow an int.
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vector2 RandomSource::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws, left to right. Points in the square's corners are
        // drawn again, which keeps the spread even.
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace knockabout
