/*
 * Evaluates named easings and smooth curves through keys. A curve without keys falls back to its
 * ease. One with keys finds the segment around the given time and blends across it, using one
 * slope per key for both neighbouring segments, so the line has no kinks.
 */
#include "engine/core/curve.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/core/smooth_line.h"

namespace knockabout {

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 as well.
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

    // The returns above leave a time between the first and last key, so both neighbours exist and
    // the span is positive. With keys at 0, 0.6 and 1, time 0.6 gives next = 2 and a fraction of
    // 0.
    const std::size_t next = std::ranges::find_if(_keys, [&](Vector2 key) { return key.x > time; }) - _keys.begin();
    const Vector2 from = _keys[next - 1];
    const Vector2 to = _keys[next];
    const float span = to.x - from.x;
    return SmoothLine(from.y, SlopeAt(next - 1), to.y, SlopeAt(next), span, (time - from.x) / span);
}

float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [&](std::size_t key) {
        const Vector2 step = _keys[key + 1] - _keys[key];
        return step.y / step.x;
    };
    // An end key has one segment, which is used for both sides: with three keys, index 0 takes
    // segments 0 and 0, index 1 takes 0 and 1, index 2 takes 1 and 1.
    return SlopeBetween(slopeAfter(index == 0 ? 0 : index - 1), slopeAfter(std::min(index, _keys.size() - 2)));
}

}  // namespace knockabout
