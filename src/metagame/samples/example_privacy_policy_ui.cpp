/*
 * Wires two buttons to the privacy policy manager: one starts the consent check and closes the
 * screen once acceptance is reported, the other has the manager delete the player's data. The
 * acceptance handler is attached anew for each check and takes itself off when it fires.
 */
#include "metagame/samples/example_privacy_policy_ui.h"

#include "engine/ui/controls/button.h"
#include "services/consent/privacy_policy_manager.h"

namespace knockabout {

void ExamplePrivacyPolicyUI::Describe(Fields<ExamplePrivacyPolicyUI>& fields) {
    fields.Inherit<MonetizationBaseScreen>();
    fields.Add("showPopupAndCloseButton", &ExamplePrivacyPolicyUI::_showPopupAndCloseButton).Required();
    fields.Add("removeDataButton", &ExamplePrivacyPolicyUI::_removeDataButton).Required();
}

void ExamplePrivacyPolicyUI::Create() {
    MonetizationBaseScreen::Create();
    _showPopupAndCloseButton->OnClick.Add(this, &ExamplePrivacyPolicyUI::Check);
    _removeDataButton->OnClick.Add(&PrivacyPolicyManager::Instance(), &PrivacyPolicyManager::RemoveData);
}

void ExamplePrivacyPolicyUI::Check() {
    PrivacyPolicyManager& privacy = PrivacyPolicyManager::Instance();
    // The button can be tapped again while the player's country is being looked up.
    privacy.OnAccepted.RemoveAll(this);
    // Added before the check starts, so that an acceptance raised within the call is not missed.
    privacy.OnAccepted.Add(this, &ExamplePrivacyPolicyUI::Accepted);
    privacy.CheckPrivacyPolicy();
}

void ExamplePrivacyPolicyUI::Accepted() {
    // Taken off so that a later acceptance does not close the screen again.
    PrivacyPolicyManager::Instance().OnAccepted.RemoveAll(this);
    OnCloseButtonClicked();
}

}  // namespace knockabout
