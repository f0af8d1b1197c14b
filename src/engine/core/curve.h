#pragma once

#include <vector>

#include "engine/core/math.h"

namespace knockabout {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// `t` is clamped to [0, 1].
float Evaluate(Ease ease, float t);

/// A function of one number: a named ease, or a smooth line through keys. By default the straight line from (0, 0)
/// to (1, 1). In content: `OutBack`, or `[[0, 0], [0.6, 1.2], [1, 1]]`.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : _ease(ease) {}
    /// (time, value) pairs, by rising time. The line never overshoots a key, and is level beyond the ends.
    explicit Curve(std::vector<Vector2> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    Ease _ease = Ease::Linear;
    std::vector<Vector2> _keys;
};

}  // namespace knockabout
