#pragma once

#include "engine/core/math.h"

namespace knockabout {

/// A finger on the interface, in pixels from the bottom left.
struct PointerEvent {
    Vector2 Position{0};
    Vector2 PressPosition{0};
};

// A press goes to the nearest object, at or above the one that was hit, that has an enabled component with one of the
// next three interfaces, and there to every such component.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Wherever the finger is lifted; also when the touch is cancelled, or taken over by a drag of another object.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// After the up, when the finger is lifted over the object that it went down on and did not drag anything.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// The nearest one at or above the object that was hit follows the finger once it has moved a little.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace knockabout
