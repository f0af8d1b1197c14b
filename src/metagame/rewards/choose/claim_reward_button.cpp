/*
 * Runs a claim button from `Show` to `Hide`. `Show` makes it transparent but clickable, adds the
 * callback and starts a wait, at whose end a tween fades the button in. `Hide` stops both and
 * drops the callbacks.
 */
#include "metagame/rewards/choose/claim_reward_button.h"

#include "engine/fields/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

void ClaimRewardButton::Describe(Fields<ClaimRewardButton>& fields) {
    // These three are on its own object if left out.
    fields.Add("claimButton", &ClaimRewardButton::_claimButton).Required();
    fields.Add("canvasGroup", &ClaimRewardButton::_canvasGroup).Required();
    fields.Add("currencySpawnPoint", &ClaimRewardButton::_currencySpawnPoint);
    // Game seconds.
    fields.Add("delayToShowButton", &ClaimRewardButton::_delayToShowButton).AtLeast(0);
    fields.Add("buttonShowDuration", &ClaimRewardButton::_buttonShowDuration).AtLeast(0);
    fields.Add("text", &ClaimRewardButton::_text);
}

void ClaimRewardButton::FillDefaults() {
    if (!_claimButton) _claimButton = GetComponent<Button>();
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
    if (!_currencySpawnPoint) _currencySpawnPoint = &Owner();
}

void ClaimRewardButton::Show(Callback clickCallback, std::string_view buttonText) {
    // A wait or fade left from an earlier `Show` would otherwise go on changing the alpha that is
    // reset below.
    StopAll();
    _canvasGroup->SetAlpha(0);
    _claimButton->SetInteractable(true);
    _claimButton->OnClick.Add(this, std::move(clickCallback));
    if (_text && !buttonText.empty()) _text->SetText(buttonText);
    // With a delay of 2 and a duration of 0.5 the alpha stays 0 for 2 seconds and reaches 1 at
    // 2.5.
    _delayRoutine = DelayManager::Instance().ExecuteInTime(this, _delayToShowButton, [this] {
        _activeTweener = StartTween(this, _canvasGroup->Alpha(), 1.0f, _buttonShowDuration,
                                    [this](float alpha) { _canvasGroup->SetAlpha(alpha); });
    });
}

void ClaimRewardButton::Hide() {
    StopAll();
    // The callbacks were added under `this`, so one call removes them all.
    _claimButton->OnClick.RemoveAll(this);
    _claimButton->SetInteractable(false);
}

void ClaimRewardButton::SimulateClick() {
    // Raises the event directly, whatever the alpha or the interactable state. After `Hide` none
    // of the callbacks given to `Show` are left to run.
    _claimButton->OnClick.Raise();
}

void ClaimRewardButton::StopAll() {
    // Either may be under way: the wait starts the tween only when it ends.
    _activeTweener.Kill();
    _delayRoutine.Stop();
}

}  // namespace knockabout
