/*
 * Fans analytics calls out to the configured back ends. The sending calls go through
 * ImplementationsFor, which filters the list by mask and keeps its order. Initialize must come
 * first, because it drops the empty entries that the filter would otherwise dereference.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/fields/fields.h"

namespace knockabout {

void AnalyticsManager::Describe(Fields<AnalyticsManager>& fields) {
    fields.Add("availableAnalytics", &AnalyticsManager::_availableAnalytics);  // In the order they are called.
    fields.Add("editorSettings", &AnalyticsManager::_editorSettings);
}

void AnalyticsManager::Initialize() {
    std::erase(_availableAnalytics, nullptr);
    for (auto* implementation : ImplementationsFor(AnalyticsType::All)) implementation->Initialize();
}

void AnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                 AnalyticsType types) {
    for (auto* implementation : ImplementationsFor(types)) implementation->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendEvent(const std::string& eventName, AnalyticsType types) {
    for (auto* implementation : ImplementationsFor(types)) implementation->SendEvent(eventName);
}

void AnalyticsManager::SendAdRevenue(const AnalyticsAdRevenueInfo& info, AnalyticsType types) {
    for (auto* implementation : ImplementationsFor(types)) implementation->SendAdRevenue(info);
}

void AnalyticsManager::ForceSendAllEvents() {
    for (auto* implementation : ImplementationsFor(AnalyticsType::All)) implementation->ForceSendAll();
}

// Losing focus can be the last notice before a mobile system suspends or ends the app, so buffered
// events go out now.
void AnalyticsManager::OnFocus(bool hasFocus) {
    if (!hasFocus) ForceSendAllEvents();
}

// Asking for a type creates a back end that does not exist yet, even if the mask then leaves it
// out. For example, CustomEvents is 2 | 8 = 10, which picks types 2 and 8 but not Editor, 1.
std::vector<IAnalyticsImplementation*> AnalyticsManager::ImplementationsFor(AnalyticsType types) const {
    std::vector<IAnalyticsImplementation*> chosen;
    for (const Ref<AnalyticsSettingsBase>& settings : _availableAnalytics) {
        if (HasFlag(types, settings->Implementation().Type())) chosen.push_back(&settings->Implementation());
    }
    return chosen;
}

}  // namespace knockabout
