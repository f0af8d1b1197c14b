#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_events.h"

namespace knockabout {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace knockabout

namespace knockabout::Marketing {

/// The floating button: a tap opens the panel, a drag moves it out of the way.
class MarketingMenuElement final : public Component, public IDragHandler {
public:
    static void Describe(Fields<MarketingMenuElement>& fields);

    Event<> OnClicked;

    /// Only the look: an invisible button still takes taps, so it can be kept out of a recording.
    void SwitchVisibility(bool isVisible);
    void SwitchActivity(bool isActive);

    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<RectTransform> _rectTransform;
    Ref<Button> _button;
};

}  // namespace knockabout::Marketing
