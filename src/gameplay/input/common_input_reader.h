#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/events/event_handler.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

struct Touch;

/// One report of a drag, in pixels.
struct NewInputInfo {
    Vector2 MousePosition{0};
    /// `RealDelta` as a unit vector, or zero.
    Vector2 FrameDelta{0};
    /// From a point that lags behind the finger.
    Vector2 RealDelta{0};
    /// From where the drag started: a unit vector or zero, and how far.
    Vector2 Direction{0};
    float Magnitude = 0;
};

struct InputReaderState {
    Vector2 PrevMousePosition{0};
    Vector2 SourceInputPosition{0};
    bool IsDrag = false;
    /// Carried along with the rest; the reader itself has no use for it.
    Vector2 PrevDirection{0};
    int TouchId = 0;
};

/// Follows one finger from the event bus's pointer-down key to its pointer-up key, and reports the drag at every
/// physics step.
class CommonInputReader final : public Component, public IEventHandler, public IFullInititable {
public:
    static void Describe(Fields<CommonInputReader>& fields);

    Event<const NewInputInfo&> OnDrag;
    Event<> OnPointerUpEvent;
    /// With where the drag starts. It comes again when another finger takes the drag over.
    Event<Vector2> OnPointerDownEvent;

    /// A drag whose finger is still down is announced again. Each call subscribes once more.
    void Initialize() override;
    /// A drag whose finger is still down outlives it, but ends when that finger lifts even though nobody listens.
    void Dispose() override;
    void OnEvent(const std::string& eventKey, const EventParameters& pars) override;

    Vector2 MousePosition() const { return _mousePosition; }
    bool IsDrag() const { return _currentState.IsDrag; }
    bool IsPressed() const;
    void RememberState() { _savedState = _currentState; }
    void ApplyState() { _currentState = _savedState; }

    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void PointerDown();
    void PointerUp();
    void ApplyTouch(const Touch& touch);
    void RefreshPosition();
    void ForgetLiftedFinger();

    std::string _downEventKey;
    std::string _upEventKey;
    float _coefficientOfConvergence = 0.0125f;
    bool _shouldCalculateDragging = true;
    bool _useOnlyOneTap = true;
    InputReaderState _currentState;
    InputReaderState _savedState;
    Vector2 _mousePosition{0};
    /// Initialisations not yet disposed of.
    int _users = 0;
};

}  // namespace knockabout
