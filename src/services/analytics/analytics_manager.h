/*
 * Stands between the game and its analytics services, so that a sender names a mask and need not
 * know which services are configured.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/singletons/scene_singleton.h"
#include "services/analytics/analytics_implementation.h"

namespace knockabout {

/// Passes every analytics event on to the back ends that its mask chooses.
class AnalyticsManager final : public SceneSingleton<AnalyticsManager> {
public:
    static void Describe(Fields<AnalyticsManager>& fields);

    void Initialize() override;

    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters, AnalyticsType types);
    /// An event without parameters.
    void SendEvent(const std::string& eventName, AnalyticsType types);
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info, AnalyticsType types);
    void ForceSendAllEvents();

    // Tells only whether editor settings are assigned; the list of back ends is not consulted.
    bool ShouldIncludeEditor() const { return _editorSettings != nullptr; }

    void OnFocus(bool hasFocus) override;

private:
    // The pointers are borrowed: the settings assets own the back ends.
    std::vector<IAnalyticsImplementation*> ImplementationsFor(AnalyticsType types) const;

    // Holds no empty entries once Initialize has run.
    std::vector<Ref<AnalyticsSettingsBase>> _availableAnalytics;
    Ref<AnalyticsSettingsBase> _editorSettings;
};

}  // namespace knockabout
