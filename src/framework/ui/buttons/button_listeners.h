#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_events.h"

namespace knockabout {

class Button;

/// Passes the touches of its object on as events. Losing the focus counts as a lifted finger.
class ButtonListener final : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler {
public:
    Event<> EventPointerDown;
    Event<> EventPointerUp;
    Event<> EventPointerClick;

    void OnPointerDown(const PointerEvent& /*event*/) override { EventPointerDown.Raise(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { EventPointerUp.Raise(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { EventPointerClick.Raise(); }
    void OnFocus(bool hasFocus) override;
};

/// Sends a key on the event bus when a button is tapped.
class ButtonClickListener final : public Component {
public:
    static void Describe(Fields<ButtonClickListener>& fields);
    void FillDefaults() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _key;
    Ref<Button> _button;
};

/// Sends one key on the event bus when a finger lands on its object and another when it is lifted. The fight's touch
/// area is one of these.
class ButtonPointerListener final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Fields<ButtonPointerListener>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::string _downKey;
    std::string _upKey;
};

/// Tells when a button's animation has brought it back up, which the clip marks with the event "OnUp".
class ButtonAnimatorEventsHandler final : public Component, public IAnimationEventReceiver {
public:
    Event<> ButtonUpEvent;

    void OnUp() { ButtonUpEvent.Raise(); }
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace knockabout
