/*
 * Decides whether the player must accept the privacy policy, and keeps the answer in the saves.
 * CheckWith lets a player who has accepted through at once; otherwise the country decides between
 * passing and the popup. Both ways end in OnAccepted, but the popup's way only after the player
 * accepts.
 */
#include "services/consent/privacy_policy_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/storage/preference_store.h"
#include "framework/core/singletons/data_savers.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/toasts/toast_manager.h"
#include "services/remote/location_manager.h"

namespace knockabout {

void PrivacyPolicySettings::Describe(Fields<PrivacyPolicySettings>& fields) {
    fields.Add("countriesWithPrivacy", &PrivacyPolicySettings::_countriesWithPrivacy);
    fields.Add("policyTexts", &PrivacyPolicySettings::_policyTexts);  // Keys of the texts, one for each paragraph.
}

bool PrivacyPolicySettings::ContainsCountry(const std::string& country) const {
    return std::ranges::find(_countriesWithPrivacy, country) != _countriesWithPrivacy.end();
}

void PrivacyPolicyManager::Describe(Fields<PrivacyPolicyManager>& fields) {
    fields.Add("privacyPolicySettings", &PrivacyPolicyManager::_privacyPolicySettings).Required();
}

bool PrivacyPolicyManager::IsAccepted() const {
    // Without a stored answer the player counts as not having accepted.
    return App().Saves().Load(AcceptStorageKey, false);
}

void PrivacyPolicyManager::SetIsAccepted(bool isAccepted) {
    App().Saves().Save(AcceptStorageKey, isAccepted);
}

void PrivacyPolicyManager::RemoveData() {
    const bool isPreferencesGone = App().Preferences().Clear();
    // Both results are taken before the test below, so a failure in the first deletion does not
    // skip the second. The stored acceptance is among the saves and goes with them.
    const bool isSavesGone = App().Saves().DeleteAllFiles();
    // Otherwise the running game would keep the player's progress and write it back at its next change. What the
    // disk kept is read again, so the player sees what the next start will find.
    DataSavers::LoadAll();
    if (!isPreferencesGone || !isSavesGone) ToastManager::Instance().ShowCantDelete();
}

void PrivacyPolicyManager::CheckWith(const std::string& popupName) {
    if (IsAccepted()) return OnAccepted.Raise();
    // The name is captured by value, because the answer may come after this method has returned.
    LocationManager::Instance().GetGeographicalCoordinates([this, popupName](const GeoDataInfo& place) {
        if (_privacyPolicySettings->ContainsCountry(place.Country)) {
            Ask(popupName);
        } else {
            // Nothing is stored here, so the next check looks up the country again.
            OnAccepted.Raise();
        }
    });
}

void PrivacyPolicyManager::Ask(const std::string& popupName) {
    PrivacyPolicyPopupInfo info;
    for (const std::string& key : _privacyPolicySettings->PolicyTexts()) info.Texts.push_back(Localized(key));
    info.AcceptCallback = [this] {
        // Saved before the event is raised, so that a listener that calls IsAccepted already sees
        // true.
        SetIsAccepted(true);
        OnAccepted.Raise();
    };
    ScreensManager& screens = ScreensManager::Instance();
    screens.ShowPopup(dynamic_cast<PrivacyPolicyPopup*>(screens.GetScreen(popupName)), info);
}

}  // namespace knockabout
