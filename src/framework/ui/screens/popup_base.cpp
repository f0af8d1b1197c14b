/*
 * Listens to the close buttons while the popup is shown and passes a click on to the
 * ScreensManager.
 */
#include "framework/ui/screens/popup_base.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/ui/screens/screens_manager.h"

namespace knockabout {

void PopupBase::Describe(Fields<PopupBase>& fields) {
    fields.Inherit<ScreenBase>();
    fields.Add("closeButtons", &PopupBase::_closeButtons);
}

void PopupBase::Show() {
    ScreenBase::Show();
    for (const auto& button : _closeButtons) button->OnClick.Add(this, &PopupBase::CloseButtonClicked);
}

void PopupBase::Hide(const ScreenBaseHideInfo& data) {
    ScreenBase::Hide(data);
    for (const auto& button : _closeButtons) button->OnClick.Remove(this, &PopupBase::CloseButtonClicked);
}

void PopupBase::ClosePopup() {
    // The manager takes the popup off its list before hiding it; a direct Hide would leave it
    // listed, and a later PutOnTop would not show it again.
    ScreensManager::Instance().HidePopup(this);
}

void PopupBase::CloseButtonClicked() {
    ClosePopup();
}

}  // namespace knockabout
