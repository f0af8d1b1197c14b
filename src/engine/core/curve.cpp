#include "engine/core/curve.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace knockabout {

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return knockabout::Evaluate(_ease, time);
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    const std::size_t next = std::ranges::find_if(_keys, [&](Vector2 key) { return key.x > time; }) - _keys.begin();
    const Vector2 from = _keys[next - 1];
    const Vector2 to = _keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    return glm::mix(from.y, to.y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
}

// The harmonic mean of the two neighbouring slopes keeps every stretch between its keys.
float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [&](std::size_t key) {
        const Vector2 step = _keys[key + 1] - _keys[key];
        return step.y / step.x;
    };
    const float before = slopeAfter(index == 0 ? 0 : index - 1);
    const float after = slopeAfter(std::min(index, _keys.size() - 2));
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace knockabout
