/*
 * Leads from a finish screen back to the menu. A click calls Finish, which starts one delayed call
 * of the virtual GoNext, and that blocks the UI and starts the transition. Hide undoes what is
 * left: the click listener, the pending call and the block.
 */
#include "gameplay/screens/finish_screen_base.h"

#include <utility>

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/time/time_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/flow/local_game_state_manager.h"

namespace knockabout {

void FinishScreenBase::Describe(Fields<FinishScreenBase>& fields) {
    fields.Inherit<ScreenBase>();
    fields.Add("nextButton", &FinishScreenBase::_nextButton).Required();
    fields.Add("delayToHide", &FinishScreenBase::_delayToHide).AtLeast(0);  // real seconds
}

void FinishScreenBase::Show() {
    ScreenBase::Show();
    // Lets Finish work again when the same screen is shown a second time.
    _isFinishing = false;
    _nextButton->OnClick.Add(this, &FinishScreenBase::OnNextButtonClicked);
}

void FinishScreenBase::Hide(const ScreenBaseHideInfo& data) {
    ScreenBase::Hide(data);
    _nextButton->OnClick.RemoveAll(this);
    // Otherwise a screen hidden during the delay would still start the transition.
    _pendingGoNext.Stop();
    // Behind the curtain that going on has closed.
    ScreensManager::Instance().UnBlockUi(*this);
}

void FinishScreenBase::Finish() {
    // The exchange returns the old value: false for the first call, which goes on, and true for
    // later ones, which stop here.
    if (std::exchange(_isFinishing, true)) return;
    // Unscaled time keeps the delay the same length while the game runs slowed or paused.
    _pendingGoNext = DelayManager::Instance().ExecuteInTimeUnscaled(this, _delayToHide, [this] { GoNext(); });
}

void FinishScreenBase::GoNext() {
    ScreensManager::Instance().BlockUi(*this);
    TimeManager::Instance().SetDefaultImmediate();
    LocalGameStateManager::Instance().ShowTransition(GameState::Menu);
}

}  // namespace knockabout
