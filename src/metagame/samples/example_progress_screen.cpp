/*
 * Drives a sample progress bar whose step count lives in the preferences rather than in a member.
 * The controller's getter and setter and the screen's Increase share one key and fall back to 0
 * when nothing is stored. Increase writes the store directly, so it has to ask the controller for
 * a refresh afterwards, while the reset button is wired straight to the controller.
 */
#include "metagame/samples/example_progress_screen.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/controls/button.h"
#include "metagame/resources/saturate.h"

namespace knockabout {

int ExampleProgressController::CurrentProgress() const {
    return App().Preferences().Load(ExampleProgressScreen::ExampleProgressCounterKey, 0);
}

void ExampleProgressController::SetCurrentProgress(int steps) {
    App().Preferences().Save(ExampleProgressScreen::ExampleProgressCounterKey, steps);
}

void ExampleProgressScreen::Describe(Fields<ExampleProgressScreen>& fields) {
    fields.Inherit<MonetizationBaseScreen>();
    fields.Add("progressController", &ExampleProgressScreen::_progressController).Required();
    fields.Add("increaseCounter", &ExampleProgressScreen::_increaseCounter).Required();
    fields.Add("resetCounter", &ExampleProgressScreen::_resetCounter).Required();
}

void ExampleProgressScreen::Create() {
    MonetizationBaseScreen::Create();
    _progressController->Create();
    _increaseCounter->OnClick.Add(this, &ExampleProgressScreen::Increase);
    _resetCounter->OnClick.Add(_progressController.Get(), &ProgressController::ForceResetProgress);
}

void ExampleProgressScreen::Show() {
    MonetizationBaseScreen::Show();
    _progressController->RefreshProgress();
}

void ExampleProgressScreen::Increase() {
    PreferenceStore& preferences = App().Preferences();
    // The 1LL makes the sum a long long: a stored 2147483647 becomes 2147483648 instead of
    // overflowing int before Saturate receives it.
    preferences.Save(ExampleProgressCounterKey, Saturate(preferences.Load(ExampleProgressCounterKey, 0) + 1LL));
    _progressController->RefreshProgress();
}

}  // namespace knockabout
