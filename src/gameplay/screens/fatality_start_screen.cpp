/*
 * Runs the stop of the timing meter: a click stops the meter, the result is looked up in a table
 * of texts and colours, and listeners are told last. The button is listened to from Show to Hide.
 */
#include "gameplay/screens/fatality_start_screen.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "gameplay/screens/successful_action_ui_controller.h"

namespace knockabout {

void FatalityStartScreen::SuccessActionTextInfo::Describe(Fields<SuccessActionTextInfo>& fields) {
    fields.Add("type", &SuccessActionTextInfo::Type);
    fields.Add("text", &SuccessActionTextInfo::Text);
    fields.Add("color", &SuccessActionTextInfo::Color);
}

void FatalityStartScreen::Describe(Fields<FatalityStartScreen>& fields) {
    fields.Inherit<ScreenBase>();
    fields.Add("successfulAction", &FatalityStartScreen::_successfulAction).Required();
    fields.Add("successActionTextInfos", &FatalityStartScreen::_successActionTextInfos);
    fields.Add("stopButton", &FatalityStartScreen::_stopButton).Required();
    fields.Add("actionText", &FatalityStartScreen::_actionText).Required();
    fields.Add("completeActionSwitcher", &FatalityStartScreen::_completeActionSwitcher);
}

void FatalityStartScreen::Show() {
    ScreenBase::Show();
    _stopButton->OnClick.Add(this, &FatalityStartScreen::OnStoped);
    // Puts the result's objects back to their state before a stop, since OnStoped switches them on
    // and Hide leaves them so.
    _completeActionSwitcher.SwitchActivity(false);
}

void FatalityStartScreen::Hide(const ScreenBaseHideInfo& data) {
    ScreenBase::Hide(data);
    _stopButton->OnClick.RemoveAll(this);
}

void FatalityStartScreen::OnStoped() {
    const SuccessfulActionInfo result = _successfulAction->Stop();
    _completeActionSwitcher.SwitchActivity(true);

    const auto found = std::ranges::find(_successActionTextInfos, result.ActionType, &SuccessActionTextInfo::Type);
    // A result type without an entry gets a default verdict, whose colour is fully transparent.
    // With duplicate entries the first one counts.
    const SuccessActionTextInfo verdict = found == _successActionTextInfos.end() ? SuccessActionTextInfo{} : *found;
    _actionText->SetText(Localized(verdict.Text));
    _actionText->SetColor(verdict.Color);
    // Raised after the text and colour are set, so listeners find the verdict in place. Raising
    // also drops them, so whoever wants the next result must subscribe again.
    OnSuccessfulAction.RaiseAndClear(result);
}

}  // namespace knockabout
