/*
 * Runs the floating button that opens the debug panel. A click is passed on as OnClicked, which
 * MarketingManager answers by showing the panel and hiding this canvas. A drag moves the button
 * with the pointer and suspends clicking until it ends.
 */
#include "debugmenu/marketing_menu_element.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"

namespace knockabout::Marketing {

void MarketingMenuElement::Describe(Fields<MarketingMenuElement>& fields) {
    fields.Add("canvas", &MarketingMenuElement::_canvas).Required();
    fields.Add("canvasGroup", &MarketingMenuElement::_canvasGroup).Required();
    fields.Add("rectTransform", &MarketingMenuElement::_rectTransform).Required();
    fields.Add("button", &MarketingMenuElement::_button).Required();
}

void MarketingMenuElement::SwitchVisibility(bool isVisible) {
    _canvasGroup->SetAlpha(isVisible ? 1 : 0);
}

void MarketingMenuElement::SwitchActivity(bool isActive) {
    _canvas->Owner().SetActive(isActive);
}

void MarketingMenuElement::OnEnable() {
    // Paired with RemoveAll in OnDisable; without that, each new enabling would add a listener and
    // one tap would raise OnClicked several times.
    _button->OnClick.Add(this, [this] { OnClicked.Raise(); });
}

void MarketingMenuElement::OnDisable() {
    _button->OnClick.RemoveAll(this);
}

void MarketingMenuElement::OnBeginDrag(const PointerEvent&) {
    // While it is not interactable, the button does not take the release at the end of a drag as a
    // tap.
    _button->SetInteractable(false);
}

// On a 1920 by 1080 screen a pointer at (-20, 300) is held to (0, 300), and that point is then
// converted from screen to world coordinates for the canvas.
void MarketingMenuElement::OnDrag(const PointerEvent& event) {
    // A mouse can leave the window, and the button would be lost with it.
    const Vector2 point = glm::clamp(event.Position, Vector2(0), App().ScreenSize());
    _rectTransform->Owner().SetPosition(_canvas->ScreenToWorld(point));
}

void MarketingMenuElement::OnEndDrag(const PointerEvent&) {
    _button->SetInteractable(true);
}

}  // namespace knockabout::Marketing
