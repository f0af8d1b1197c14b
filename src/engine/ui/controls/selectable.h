#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace knockabout {

/// The base of the controls that are tapped. It darkens all that it holds while it is pressed or not interactable.
class Selectable : public RectComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    /// Its own switch, whatever the groups above it say.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Active, enabled and interactable, and in no group that is not.
    bool AcceptsInput() const;
    Color Tint() const;

    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnPointerClick(const PointerEvent& event) final;
    void OnDisable() override;
    virtual void OnFocusLost() {}

protected:
    virtual void OnTapped() {}
    bool HasFocus() const;
    void SetHasFocus(bool hasFocus);

private:
    bool _isInteractable = true;
    Color _pressedTint{0.88f, 0.88f, 0.88f, 1};
    Color _disabledTint{0.72f, 0.72f, 0.72f, 1};
    bool _isPressed = false;
};

}  // namespace knockabout
