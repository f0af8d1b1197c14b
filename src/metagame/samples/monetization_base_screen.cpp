/*
 * Gives the sample screens a close button that leads back to the menu. The handler is attached on
 * Show and detached on Hide, so a subclass that overrides either must call the base version.
 */
#include "metagame/samples/monetization_base_screen.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/samples/monetization_ui_screen.h"

namespace knockabout {

void MonetizationBaseScreen::Describe(Fields<MonetizationBaseScreen>& fields) {
    fields.Inherit<ScreenBase>();
    fields.Add("closeButton", &MonetizationBaseScreen::_closeButton).Required();
}

void MonetizationBaseScreen::Show() {
    ScreenBase::Show();
    _closeButton->OnClick.Add(this, &MonetizationBaseScreen::OnCloseButtonClicked);
}

void MonetizationBaseScreen::Hide(const ScreenBaseHideInfo& data) {
    ScreenBase::Hide(data);
    // Must name the same object and method as the Add in Show.
    _closeButton->OnClick.Remove(this, &MonetizationBaseScreen::OnCloseButtonClicked);
}

void MonetizationBaseScreen::OnCloseButtonClicked() {
    ScreensManager::Instance().ShowScreen<MonetizationUiScreen>();
}

}  // namespace knockabout
