/*
 * Shows the earned sum with two ways to collect it, and holds the plain one back for a while.
 * SetPopUp writes the sum and starts the reveal, while Show and Hide connect and disconnect the
 * buttons. The buttons just raise events; paying and closing are up to the listener.
 */
#include "metagame/idle/idle_pop_up.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace knockabout {

void IdlePopUp::Describe(Fields<IdlePopUp>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("collectButton", &IdlePopUp::_collectButton).Required();
    fields.Add("collectIncreaseButton", &IdlePopUp::_collectIncreaseButton).Required();
    fields.Add("noThanksButtonCanvasGroup", &IdlePopUp::_noThanksButtonCanvasGroup).Required();
    fields.Add("incomeText", &IdlePopUp::_incomeText).Required();
    fields.Add("beforeShowTime", &IdlePopUp::_beforeShowTime).AtLeast(0);  // Game seconds without the plain button.
    fields.Add("showTime", &IdlePopUp::_showTime).AtLeast(0);              // Game seconds that it takes to fade in.
    fields.Add("currencySpawnPoint", &IdlePopUp::_currencySpawnPoint);
}

void IdlePopUp::SetPopUp(int income) {
    _incomeText->SetText("+ " + std::to_string(income));
    // A reveal still running from an earlier call would go on changing the same alpha and button.
    _reveal.Stop();
    _reveal = StartRoutine(ShowRewardedTypeRoutine());
}

void IdlePopUp::Show() {
    PopupBase::Show();
    _collectButton->OnClick.Add(this, [this] { CollectEvent.Raise(); });
    _collectIncreaseButton->OnClick.Add(this, [this] { CollectIncreaseEvent.Raise(); });
}

void IdlePopUp::Hide(const ScreenBaseHideInfo& data) {
    PopupBase::Hide(data);
    _collectButton->OnClick.RemoveAll(this);
    _collectIncreaseButton->OnClick.RemoveAll(this);
}

Routine IdlePopUp::ShowRewardedTypeRoutine() {
    _noThanksButtonCanvasGroup->SetAlpha(0);
    _collectButton->SetInteractable(false);
    co_await Seconds{_beforeShowTime};

    // The button can be tapped from the start of the fade, not from its end.
    _collectButton->SetInteractable(true);
    // One frame is taken off at the start, so the first step is already visible. With a _showTime
    // of 1 and frames of 0.25 the alpha goes 0.25, 0.5, 0.75 and then 1. A _showTime of 0 skips
    // the loop, and with it the division.
    for (float left = _showTime - App().Time().Delta(); left > 0; left -= App().Time().Delta()) {
        _noThanksButtonCanvasGroup->SetAlpha(1 - left / _showTime);
        co_await NextFrame{};
    }
    _noThanksButtonCanvasGroup->SetAlpha(1);
}

}  // namespace knockabout
