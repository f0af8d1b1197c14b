#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "framework/core/singletons/scene_singleton.h"
#include "services/consent/privacy_policy_popup.h"

namespace knockabout {

/// Where the player must be asked, and what they are told.
class PrivacyPolicySettings final : public Asset {
public:
    static void Describe(Fields<PrivacyPolicySettings>& fields);

    /// Spelt exactly as the geo service does.
    bool ContainsCountry(const std::string& country) const;
    /// Keys of the table of texts.
    const std::vector<std::string>& PolicyTexts() const { return _policyTexts; }

private:
    std::vector<std::string> _countriesWithPrivacy;
    std::vector<std::string> _policyTexts;
};

/// Asks players in the listed countries to accept the privacy policy, once.
class PrivacyPolicyManager final : public SceneSingleton<PrivacyPolicyManager> {
public:
    static constexpr std::string_view AcceptStorageKey = "is_privacy_policy_accepted";

    static void Describe(Fields<PrivacyPolicyManager>& fields);

    /// Whenever a check lets the player through, whether or not they had to be asked.
    Event<> OnAccepted;

    bool IsAccepted() const;
    void SetIsAccepted(bool isAccepted);

    /// `Popup` is what asks, if anything has to.
    template <std::derived_from<PrivacyPolicyPopup> Popup = PrivacyPolicyPopup>
    void CheckPrivacyPolicy() {
        CheckWith(TypeName<Popup>());
    }

    /// Deletes the game's preferences and saves, and nothing else. Tells the player when the disk keeps any of them.
    void RemoveData();

private:
    void CheckWith(const std::string& popupName);
    void Ask(const std::string& popupName);

    Ref<PrivacyPolicySettings> _privacyPolicySettings;
};

}  // namespace knockabout
