/*
 * Tweens a marker from one end of a track to the other and, on completion, calls `StartMoving`
 * again, which puts it back at the start. The ends are worked out anew for each sweep, so a
 * resized track counts from the next one.
 */
#include "framework/ui/widgets/ping_pong_ui_element.h"

#include "engine/fields/fields.h"
#include "engine/ui/rect_transform.h"

namespace knockabout {

void PingPongUiElement::Describe(Fields<PingPongUiElement>& fields) {
    fields.Add("target", &PingPongUiElement::_target).Required();
    fields.Add("rootRect", &PingPongUiElement::_rootRect).Required();
    fields.Add("sizeOffset", &PingPongUiElement::_sizeOffset);       // Canvas units left free, half at each end.
    fields.Add("duration", &PingPongUiElement::_duration).Above(0);  // Game seconds for one sweep.
    fields.Add("curve", &PingPongUiElement::_curve);
    fields.Add("axis", &PingPongUiElement::_axis);
}

void PingPongUiElement::StartMoving() {
    StopMoving();
    const glm::bvec2 moves(HasFlag(_axis, VectorAxis::X), HasFlag(_axis, VectorAxis::Y));
    if (!glm::any(moves)) return;

    const Vector2 margin(_sizeOffset / 2);
    // A boolean mix picks per axis: a moving axis starts at the margin, the other keeps the
    // target's present position.
    const Vector2 from = glm::mix(_target->AnchoredPosition(), margin, moves);
    // A track of 300 with an offset of 20 is swept from 10 to 290.
    const Vector2 to = glm::mix(from, _rootRect->Size() - margin, moves);
    _target->SetAnchoredPosition(from);
    _tweener =
        StartTween(this, from, to, _duration, [this](Vector2 position) { _target->SetAnchoredPosition(position); })
            .SetEase(_curve)
            .OnComplete([this] { StartMoving(); });
}

float PingPongUiElement::Progress() const {
    if (!HasFlag(_axis, VectorAxis::X | VectorAxis::Y)) return 1;
    const int axis = HasFlag(_axis, VectorAxis::X) ? 0 : 1;
    // On that same track, position 150 gives (150 - 10) / (300 - 20) = 0.5.
    return (_target->AnchoredPosition()[axis] - _sizeOffset / 2) / (_rootRect->Size()[axis] - _sizeOffset);
}

}  // namespace knockabout
