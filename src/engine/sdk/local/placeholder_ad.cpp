/*
 * Shows the placeholder card and banner. Open prepares the card, and each Advance sets its visible
 * parts anew from the elapsed time. The buttons only set a flag or raise an event; whoever moves
 * the card asks HasCountedDown and IsOver when to pay and when to close.
 */
#include "engine/sdk/local/placeholder_ad.h"

#include <algorithm>
#include <cmath>

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace knockabout {

void PlaceholderAdCard::Describe(Fields<PlaceholderAdCard>& fields) {
    // Both durations must be above zero, since Advance divides by the one in use.
    fields.Add("rewardedSeconds", &PlaceholderAdCard::_rewardedSeconds).Above(0);
    fields.Add("interstitialSeconds", &PlaceholderAdCard::_interstitialSeconds).Above(0);
    fields.Add("lingerSeconds", &PlaceholderAdCard::_lingerSeconds).AtLeast(0);  // From the reward until it closes.
    fields.Add("closeButton", &PlaceholderAdCard::_closeButton).Required();
    fields.Add("linkButton", &PlaceholderAdCard::_linkButton).Required();
    fields.Add("countdown", &PlaceholderAdCard::_countdown).Required();
    fields.Add("progress", &PlaceholderAdCard::_progress).Required();
    fields.Add("rewardPending", &PlaceholderAdCard::_rewardPending).Required();
    fields.Add("rewardEarned", &PlaceholderAdCard::_rewardEarned).Required();
    fields.Add("interstitialNote", &PlaceholderAdCard::_interstitialNote).Required();
    fields.Add("spinner", &PlaceholderAdCard::_spinner).Required();
    fields.Add("spinSpeed", &PlaceholderAdCard::_spinSpeed);  // Degrees a second.
}

void PlaceholderAdCard::Open(bool isRewarded) {
    _isRewarded = isRewarded;
    _interstitialNote->SetActive(!isRewarded);
    _closeButton->OnClick.Add(this, [this] { _wasClosed = true; });
    _linkButton->OnClick.Add(this, [this] { OnClicked.Raise(); });
    // Fills in the countdown and the reward notes before any time passes; it needs _isRewarded to
    // be set already.
    Advance(0);
}

void PlaceholderAdCard::Advance(float realSeconds) {
    // A closed card's clock stands still, so closing early can't run on into the reward.
    if (!_wasClosed) _elapsed += realSeconds;
    const float left = std::max(Duration() - _elapsed, 0.0f);
    // Rounded up, so 0 appears only when time is up: 2.1 seconds left read as 3.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    _progress->SetFillAmount(1 - left / Duration());
    _rewardPending->SetActive(_isRewarded && !HasCountedDown());
    _rewardEarned->SetActive(_isRewarded && HasCountedDown());
    _spinner->SetLocalEulerAngles({0, 0, _elapsed * _spinSpeed});
}

void PlaceholderAdBanner::Describe(Fields<PlaceholderAdBanner>& fields) {
    fields.Add("strip", &PlaceholderAdBanner::_strip).Required();
    fields.Add("background", &PlaceholderAdBanner::_background).Required();
}

void PlaceholderAdBanner::Place(BannerPosition position, Color background) {
    const float edge = position == BannerPosition::Top ? 1 : 0;
    _strip->SetAnchorMin({0, edge});
    _strip->SetAnchorMax({1, edge});
    // Shifts the strip by its pivot so that it lies just inside the edge: 100 high with its pivot
    // at 0.5, it moves by -50 at the top and by 50 at the bottom.
    _strip->SetAnchoredPosition({0, (_strip->Pivot().y - edge) * _strip->SizeDelta().y});
    _background->SetColor(background);
}

}  // namespace knockabout
