/*
 * Keeps the show count, the last show date and the rated flag in the save store and decides from
 * them whether the rating popup may open. TryShowRatePopup asks CanShow; the popup then records
 * its own showing through the setters and sends the player's mark back through InvokeRateEvent and
 * TryRateApp or SetIsGameRated. These values aren't cached here, so each check reads what was
 * saved last.
 */
#include "services/rate/rate_manager.h"

#include <algorithm>
#include <limits>

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/storage/save_store.h"
#include "framework/core/time/session_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/rate/rate_popup.h"

namespace knockabout {
namespace {

constexpr std::string_view ShowsCountKey = "RateShowsCount";
constexpr std::string_view LastShowedRateDateKey = "LastShowedRateDate";
constexpr std::string_view GameRatedKey = "is_game_rated";

}  // namespace

void RateSettings::Describe(Fields<RateSettings>& fields) {
    fields.Add("testShow", &RateSettings::_testShow);              // Asks after every win.
    fields.Add("androidAppLink", &RateSettings::_androidAppLink);  // Empty opens nothing.
    fields.Add("iOSAppLink", &RateSettings::_iOSAppLink);
}

void RateManager::Describe(Fields<RateManager>& fields) {
    fields.Add("rateSettings", &RateManager::_rateSettings).Required();
    fields.Add("hoursBetweenShows", &RateManager::_hoursBetweenShows).AtLeast(0);
    fields.Add("minutesIngameBeforeFirstShow", &RateManager::_minutesIngameBeforeFirstShow).AtLeast(0);
}

// The test switch passes over the other rules. With hoursBetweenShows at 24, an unrated game last
// asked about 23.5 hours ago gives false, and at 24 hours gives true.
bool RateManager::CanShow() const {
    if (_rateSettings->TestShow()) return true;
    if (ShowsCount() >= 1 && !IsGameRated()) {
        return (App().GetDevice().Now() - LastShowedRateDate()).TotalHours() >= _hoursBetweenShows;
    }
    // Reached with a count above 0 when the game is rated: no more asking. Only a count of 0 goes
    // on to the play time rule.
    if (ShowsCount() != 0) return false;
    return SessionManager::Instance().IngameTimeMinutes() >= static_cast<float>(_minutesIngameBeforeFirstShow);
}

void RateManager::TryShowRatePopup() {
    if (CanShow()) ScreensManager::Instance().ShowPopup<RatePopup>();
}

void RateManager::TryRateApp(bool force) {
    if (IsGameRated() && !force) return;
    if (!_rateSettings->AppLink().empty()) App().GetDevice().OpenUrl(_rateSettings->AppLink());
    // The flag is set even when the link is empty and no page was opened.
    SetIsGameRated(true);
}

void RateManager::InvokeRateEvent(int mark, const std::string& showReason) {
    namespace Keys = AnalyticsKeys::RateUs;
    // An empty reason is reported as IdleShow; RatePopup always passes an empty one.
    AnalyticsManager::Instance().SendEvent(
        Keys::RateUsEvent,
        {{Keys::Parameters::Reason, showReason.empty() ? Keys::Values::IdleShow : showReason},
         {Keys::Parameters::Result, std::to_string(mark)}},
        AnalyticsType::CustomEvents);
}

int RateManager::ShowsCount() const {
    // Whatever was saved, there is room to count one more.
    return std::min(App().Saves().Load(ShowsCountKey, 0), std::numeric_limits<int>::max() - 1);
}

void RateManager::SetShowsCount(int count) {
    App().Saves().Save(ShowsCountKey, count);
}

DateTime RateManager::LastShowedRateDate() const {
    return App().Saves().Load(LastShowedRateDateKey, DateTime());
}

void RateManager::SetLastShowedRateDate(DateTime date) {
    App().Saves().Save(LastShowedRateDateKey, date);
}

bool RateManager::IsGameRated() const {
    return App().Saves().Load(GameRatedKey, false);
}

void RateManager::SetIsGameRated(bool isRated) {
    App().Saves().Save(GameRatedKey, isRated);
}

}  // namespace knockabout
