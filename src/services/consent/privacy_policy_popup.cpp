/*
 * Runs a popup in which a toggle must be on before the accept button works. Initialize takes the
 * callback and texts, Show resets the controls and subscribes, and Hide undoes the subscriptions.
 * A click on the button runs the callback and closes the popup.
 */
#include "services/consent/privacy_policy_popup.h"

#include <utility>

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace knockabout {

void PrivacyPolicyPopup::Describe(Fields<PrivacyPolicyPopup>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("acceptToggle", &PrivacyPolicyPopup::_acceptToggle).Required();
    fields.Add("acceptButton", &PrivacyPolicyPopup::_acceptButton).Required();
    fields.Add("policyTexts", &PrivacyPolicyPopup::_policyTexts).Required();  // Those without a text are left empty.
}

void PrivacyPolicyPopup::Initialize(const ScreenBaseShowInfo& data) {
    PopupBase::Initialize(data);
    const auto* info = data.As<PrivacyPolicyPopupInfo>();
    // Data of another type leaves the earlier callback and texts in place.
    if (!info) return;
    _acceptCallback = info->AcceptCallback;
    for (std::size_t i = 0; i < _policyTexts.size(); ++i) {
        // With three fields and two texts, the third field is cleared, so no paragraph from an
        // earlier showing remains.
        _policyTexts[i]->SetText(i < info->Texts.size() ? info->Texts[i] : "");
    }
}

void PrivacyPolicyPopup::Show() {
    PopupBase::Show();
    _acceptToggle->SetIsOn(false);
    // Set directly, since the toggle's handler is not attached until the next line.
    SwitchAcceptButtonAvailability(false);
    _acceptToggle->OnValueChanged.Add(this, &PrivacyPolicyPopup::SwitchAcceptButtonAvailability);
    _acceptButton->OnClick.Add(this, &PrivacyPolicyPopup::AcceptClicked);
}

void PrivacyPolicyPopup::Hide(const ScreenBaseHideInfo& data) {
    PopupBase::Hide(data);
    _acceptToggle->OnValueChanged.Remove(this, &PrivacyPolicyPopup::SwitchAcceptButtonAvailability);
    _acceptButton->OnClick.Remove(this, &PrivacyPolicyPopup::AcceptClicked);
}

void PrivacyPolicyPopup::SwitchAcceptButtonAvailability(bool isAvailable) {
    _acceptButton->SetInteractable(isAvailable);
}

void PrivacyPolicyPopup::AcceptClicked() {
    // The field is emptied before the call, so a second click cannot run the same callback again.
    Invoke(std::exchange(_acceptCallback, nullptr));
    ClosePopup();
}

}  // namespace knockabout
