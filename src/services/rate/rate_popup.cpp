/*
 * Runs one showing of the star popup from reset to answer. OnCreate builds the stars once; Show
 * unlights them, subscribes to the buttons and stars and records the showing; a star click sets
 * the mark; the rate button reports it and closes the popup. Hide must undo the subscriptions of
 * Show, or a reopened popup would handle each click twice.
 */
#include "services/rate/rate_popup.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/fields/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "services/analytics/analytics_keys.h"
#include "services/rate/rate_manager.h"
#include "services/rate/rate_star_ui_element.h"

namespace knockabout {

void RatePopup::Describe(Fields<RatePopup>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("rateButton", &RatePopup::_rateButton).Required();
    fields.Add("notRateButton", &RatePopup::_notRateButton).Required();  // In its place while no star is chosen.
    fields.Add("starTemplate", &RatePopup::_starTemplate).Required();
    fields.Add("starRoot", &RatePopup::_starRoot).Required();
    fields.Add("starsCount", &RatePopup::_starsCount).Between(1, 10);
    // A value above starsCount, such as 6 with 5 stars, leaves no mark that leads to the store
    // page.
    fields.Add("minStarsCountToCompleteRate", &RatePopup::_minStarsCountToCompleteRate).AtLeast(1);
    fields.Add("rateSwitcher", &RatePopup::_rateSwitcher);  // On while a star is chosen.
    fields.Add("notRatedCanvasGroup", &RatePopup::_notRatedCanvasGroup).Required();
    fields.Add("timeToShowNotRated", &RatePopup::_timeToShowNotRated).AtLeast(0);  // Seconds of game time.
}

void RatePopup::SetIsRated(bool isRated) {
    _isRated = isRated;
    RefreshRateElements();
}

void RatePopup::OnCreate() {
    for (int i = 0; i < _starsCount; ++i) _starUiElements.emplace_back(&Instantiate(*_starTemplate, _starRoot.Get()));
}

void RatePopup::Show() {
    PopupBase::Show();
    _rateButton->OnClick.Add(this, &RatePopup::RateClicked);
    _notRateButton->OnClick.Add(this, &RatePopup::NotRateClicked);
    for (RateStarUiElement* star : _starUiElements) {
        star->Refresh(false);
        star->OnStarClicked.Add(this, &RatePopup::StarClicked);
    }
    SetIsRated(false);
    _notRatedCanvasGroup->SetAlpha(0);

    RateManager& rate = RateManager::Instance();
    // The showing counts from here, whatever the player does next, so closing the popup unanswered
    // also starts the wait between shows.
    rate.SetShowsCount(rate.ShowsCount() + 1);
    rate.SetLastShowedRateDate(App().GetDevice().Now());
}

void RatePopup::Hide(const ScreenBaseHideInfo& data) {
    PopupBase::Hide(data);
    _rateButton->OnClick.Remove(this, &RatePopup::RateClicked);
    _notRateButton->OnClick.Remove(this, &RatePopup::NotRateClicked);
    for (RateStarUiElement* star : _starUiElements) star->OnStarClicked.RemoveAll(this);
    _showNotRatedFade.Kill();
}

void RatePopup::CloseButtonClicked() {
    PopupBase::CloseButtonClicked();
    RateManager::Instance().InvokeRateEvent(AnalyticsKeys::RateUs::Values::CloseMark, "");
}

void RatePopup::StarClicked(RateStarUiElement& clicked) {
    SetIsRated(true);
    // The position in the list is the mark less one: the third star gives 2, and stars 0 to 2
    // light up.
    const auto chosen = std::ranges::find(_starUiElements, &clicked, &Ref<RateStarUiElement>::Get);
    _currentRate = static_cast<int>(chosen - _starUiElements.begin());
    for (int i = 0; i < std::ssize(_starUiElements); ++i) _starUiElements[i]->Refresh(i <= _currentRate);
}

void RatePopup::RateClicked() {
    RateManager& rate = RateManager::Instance();
    const int stars = _currentRate + 1;
    rate.InvokeRateEvent(stars, "");
    // With a minimum of 5, four stars only mark the game as rated, while five go on to the store
    // page.
    if (stars < _minStarsCountToCompleteRate) {
        rate.SetIsGameRated(true);
    } else {
        // Forced, because test shows can bring up the popup for a game that is already rated.
        rate.TryRateApp(true);
    }
    ClosePopup();
}

void RatePopup::NotRateClicked() {
    // Clicks during the fade are ignored, so that a second tween doesn't run on the same alpha.
    if (_showNotRatedFade.IsActive()) return;
    _showNotRatedFade = StartTween(this, _notRatedCanvasGroup->Alpha(), 1.0f, _timeToShowNotRated,
                                   [this](float alpha) { _notRatedCanvasGroup->SetAlpha(alpha); });
}

}  // namespace knockabout
