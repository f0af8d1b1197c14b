/*
 * Queues what the fingers do and turns it into one touch list per frame. `BeginFrame` drops the
 * touches lifted in the last frame, marks the rest stationary and applies reports in order until
 * `Apply` makes one wait, which holds back those behind it too.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace knockabout {

bool InputState::IsPressed() const {
    return !std::ranges::all_of(_touches, &Touch::IsLifted);
}

void InputState::CancelTouches() {
    _reports.clear();
    for (const Touch& touch : _touches) _reports.push_back({touch.FingerId, touch.Position, TouchPhase::Canceled});
}

void InputState::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : _touches) touch.Phase = TouchPhase::Stationary;
    while (!_reports.empty() && Apply(_reports.front())) _reports.pop_front();

    _keyStrokes.swap(_typed);
    _typed.clear();
}

bool InputState::Apply(const Touch& report) {
    const auto touch = std::ranges::find(_touches, report.FingerId, &Touch::FingerId);
    if (touch == _touches.end()) {
        if (report.Phase != TouchPhase::Began) return true;
        if (_isMultiTouchEnabled || _touches.empty()) {
            _touches.push_back(report);
            return true;
        }
        // Without multi-touch it waits for a finger that is just leaving, and is lost to one that stays.
        return IsPressed();
    }
    // A press, move and release reported together show as began in one frame and ended in the
    // next, where the release overwrites the move.
    if (touch->Phase == TouchPhase::Began || touch->IsLifted()) return false;
    if (report.Phase != TouchPhase::Began) *touch = report;
    return true;
}

}  // namespace knockabout
