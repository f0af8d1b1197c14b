/*
 * Turns pointer events and the list of touches into one tracked drag. The event bus's keys start
 * and end it, and `OnPhysicsStep` follows the finger and raises `OnDrag`. `_currentState` holds
 * the finger's id, the start of the drag and the lagging point, and `ApplyTouch` resets them
 * together whenever a drag begins or changes fingers. `Initialize` and `Dispose` belong in pairs,
 * because `_users` decides whether `OnFrame` looks for the lift.
 */
#include "gameplay/input/common_input_reader.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/input/input_state.h"
#include "framework/core/events/events_manager.h"

namespace knockabout {
namespace {

// Null when the finger is not listed. The pointer leads into the input state's own list, so use it
// within the call and do not keep it.
const Touch* FindTouch(int fingerId) {
    const std::vector<Touch>& touches = App().Input().Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::FingerId);
    return found != touches.end() ? &*found : nullptr;
}

}  // namespace

void CommonInputReader::Describe(Fields<CommonInputReader>& fields) {
    fields.Add("downEventKey", &CommonInputReader::_downEventKey).Required();
    fields.Add("upEventKey", &CommonInputReader::_upEventKey).Required();
    // The share of its distance that the lagging point makes up in one physics step.
    fields.Add("coefficientOfConvergence", &CommonInputReader::_coefficientOfConvergence);
    fields.Add("shouldCalculateDragging", &CommonInputReader::_shouldCalculateDragging);
    fields.Add("useOnlyOneTap", &CommonInputReader::_useOnlyOneTap);
}

void CommonInputReader::Initialize() {
    ++_users;
    EventsManager::Instance().Subscribe(_downEventKey, this, false);
    EventsManager::Instance().Subscribe(_upEventKey, this, false);

    // The finger may have been lifted while the reader was switched off.
    ForgetLiftedFinger();
    if (_currentState.IsDrag) OnPointerDownEvent.Raise(_currentState.SourceInputPosition);
}

void CommonInputReader::Dispose() {
    // Without the clamp a surplus `Dispose` would leave -1, and the next `Initialize` would only
    // reach 0, which counts as no users.
    _users = std::max(_users - 1, 0);
    EventsManager::Instance().Unsubscribe(_downEventKey, this);
    EventsManager::Instance().Unsubscribe(_upEventKey, this);
    PointerUp();
}

void CommonInputReader::OnFrame() {
    // Without users no pointer-up comes, so the reader looks for it itself. Seen at once, the lift cannot be taken for
    // a later press of a finger with the same id, such as the mouse's.
    if (_users == 0) ForgetLiftedFinger();
}

void CommonInputReader::OnEvent(const std::string& eventKey, const EventParameters& /*pars*/) {
    if (eventKey == _downEventKey) {
        PointerDown();
    } else if (eventKey == _upEventKey) {
        PointerUp();
    }
}

bool CommonInputReader::IsPressed() const {
    return App().Input().IsPressed();
}

void CommonInputReader::OnPhysicsStep() {
    if (!_shouldCalculateDragging || !_currentState.IsDrag) return;
    // This may hand the drag to another finger, which resets both reference points, so it has to
    // come before the differences are taken.
    RefreshPosition();
    // Measured before the lagging point moves. With the finger at 100, the point at 0 and a
    // coefficient of 0.0125, the lead is 100 and the point moves to 1.25; a still finger then
    // gives 98.75.
    const Vector2 lead = _mousePosition - _currentState.PrevMousePosition;
    const Vector2 travel = _mousePosition - _currentState.SourceInputPosition;
    _currentState.PrevMousePosition = Lerp(_currentState.PrevMousePosition, _mousePosition, _coefficientOfConvergence);
    OnDrag.Raise({_mousePosition, Normalized(lead), lead, Normalized(travel), glm::length(travel)});
}

void CommonInputReader::PointerDown() {
    const std::vector<Touch>& touches = App().Input().Touches();
    // With `_useOnlyOneTap`, a second finger that lands during a drag is ignored; otherwise each
    // press restarts the drag.
    if (touches.empty() || (_useOnlyOneTap && _currentState.IsDrag)) return;
    ApplyTouch(touches.front());
}

void CommonInputReader::PointerUp() {
    if (_useOnlyOneTap) {
        // The event does not say which finger was lifted, so the lift of an untracked one must not
        // end the drag.
        const Touch* tracked = FindTouch(_currentState.TouchId);
        if (!tracked || !tracked->IsLifted()) return;
        for (const Touch& touch : App().Input().Touches()) {
            // A finger that is still down takes the drag over, and no pointer-up is raised.
            if (!touch.IsLifted()) return ApplyTouch(touch);
        }
    }
    _currentState.IsDrag = false;
    OnPointerUpEvent.Raise();
}

// Ends the drag silently, without `OnPointerUpEvent`, whether the finger is listed as lifted or
// has left the list.
void CommonInputReader::ForgetLiftedFinger() {
    const Touch* touch = FindTouch(_currentState.TouchId);
    if (!touch || touch->IsLifted()) _currentState.IsDrag = false;
}

void CommonInputReader::ApplyTouch(const Touch& touch) {
    _mousePosition = touch.Position;
    _currentState = {.PrevMousePosition = _mousePosition,
                     .SourceInputPosition = _mousePosition,
                     .IsDrag = true,
                     .TouchId = touch.FingerId};
    OnPointerDownEvent.Raise(_mousePosition);
}

void CommonInputReader::RefreshPosition() {
    const std::vector<Touch>& touches = App().Input().Touches();
    if (const Touch* tracked = FindTouch(_currentState.TouchId)) {
        _mousePosition = tracked->Position;
    } else if (!touches.empty()) {
        // The tracked finger has left the list, so the last one listed takes over. With no touches
        // at all the old position stays.
        ApplyTouch(touches.back());
    }
}

}  // namespace knockabout
