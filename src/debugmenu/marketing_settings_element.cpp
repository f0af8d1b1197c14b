/*
 * Shows or hides the debug panel's canvas and passes a click on the close button on as OnClose,
 * which MarketingManager answers by hiding the panel.
 */
#include "debugmenu/marketing_settings_element.h"

#include "engine/fields/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"

namespace knockabout::Marketing {

void MarketingSettingsElement::Describe(Fields<MarketingSettingsElement>& fields) {
    fields.Add("canvas", &MarketingSettingsElement::_canvas).Required();
    fields.Add("closeButton", &MarketingSettingsElement::_closeButton).Required();
}

void MarketingSettingsElement::SwitchActivity(bool isActive) {
    _canvas->Owner().SetActive(isActive);
}

void MarketingSettingsElement::OnEnable() {
    _closeButton->OnClick.Add(this, [this] { OnClose.Raise(); });
}

// Undoes OnEnable, so that a panel opened again has one listener and closes with one OnClose.
void MarketingSettingsElement::OnDisable() {
    _closeButton->OnClick.RemoveAll(this);
}

}  // namespace knockabout::Marketing
