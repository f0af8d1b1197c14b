/*
 * Prints analytics calls to the log with colour tags, one line for each parameter.
 */
#include "services/analytics/editor_analytics.h"

#include "engine/core/log.h"

namespace knockabout {

void EditorAnalyticsImplementation::SendEvent(const std::string& eventName) {
    Log::Info("Send event <color=red>{}</color>", eventName);
}

void EditorAnalyticsImplementation::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    std::string lines;
    for (const auto& [name, value] : parameters) {
        // Text is printed as it is, and other values in their JSON form. The parameter
        // level_number with the value 3 gives the line "level_number : 3".
        const auto* text = value.As<std::string>();
        lines += fmt::format("<color=cyan>{} : {}</color>\n", name, text ? *text : value.Dump());
    }
    Log::Info("Send event <color=red>{}</color>\n{}", eventName, lines);
}

void EditorAnalyticsImplementation::SendAdRevenue(const AnalyticsAdRevenueInfo& info) {
    Log::Info("Send <color=red>AdRevenue</color>\n{}", info.ToString());
}

}  // namespace knockabout
