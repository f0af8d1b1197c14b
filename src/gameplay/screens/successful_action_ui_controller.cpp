/*
 * Runs a marker back and forth between the ratios 0 and 1 and tells which action it stands on when
 * stopped. The marker's transform is the only record of progress: Run reads the ratio back from
 * it, starts a tween to one end, and is called again when the tween completes. The derived kinds
 * supply how a value is read and written, one as a horizontal position and the other as an angle.
 */
#include "gameplay/screens/successful_action_ui_controller.h"

#include <cmath>

#include "engine/fields/fields.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utils/vector_utills.h"

namespace knockabout {

void SuccessfulActionUiController::Describe(Fields<SuccessfulActionUiController>& fields) {
    using Self = SuccessfulActionUiController;
    fields.Add("movingTransform", &Self::_movingTransform).Required();
    fields.Add("settings", &Self::_settings).Required();
    fields.Add("runSpeed", &Self::_runSpeed).Above(0);  // real seconds from one end to the other
    fields.Add("runEase", &Self::_runEase);
    fields.Add("startRatio", &Self::_startRatio).Between(0, 1);
    fields.Add("useRatioForResult", &Self::_useRatioForResult);
}

void SuccessfulActionUiController::Show() {
    // Comes before Run, which takes its starting point from the marker.
    ApplyRatio(_startRatio);
    Run();
}

SuccessfulActionInfo SuccessfulActionUiController::Stop() {
    // The marker is halted first, so the action reported matches where it is left standing.
    StopRunTweener();
    return CurrentAction();
}

void SuccessfulActionUiController::Run() {
    // The ratio is read back from the marker, and an angle does not come back to the last digit.
    constexpr float Tolerance = 1e-3f;

    const float from = CurrentRatio();
    // Heads for 1 from anywhere but the far end, so a start at 0.25 first runs up, and only a
    // marker within 0.001 of 1 turns back to 0.
    const float to = from > 1 - Tolerance ? 0 : 1;
    StopRunTweener();
    // The time is scaled by the distance: with a run speed of 2, going from 0.25 to 1 takes 1.5
    // seconds. A larger run speed is therefore slower.
    _runTweener =
        StartTween(this, from, to, std::abs(from - to) * _runSpeed, [this](float ratio) { ApplyRatio(ratio); })
            .SetRealTime()
            .SetEase(_runEase)
            .OnComplete([this] { Run(); });
}

SuccessfulActionInfo SuccessfulActionUiController::CurrentAction() const {
    // The settings receive either the ratio or the raw position or angle, so they have to be
    // written in the measure that the flag selects.
    return _settings->TypeForRatio(_useRatioForResult ? CurrentRatio() : CurrentValue());
}

void AnchoredPositionSuccessfulActionUiController::Describe(
    Fields<AnchoredPositionSuccessfulActionUiController>& fields) {
    fields.Inherit<SuccessfulActionUiController>();
    fields.Add("arrowRootRect", &AnchoredPositionSuccessfulActionUiController::_arrowRootRect).Required();
}

void AnchoredPositionSuccessfulActionUiController::Create() {
    // Takes the width as it is at creation.
    _rootRectSize = _arrowRootRect->Size().x;
}

float AnchoredPositionSuccessfulActionUiController::CurrentValue() const {
    return _movingTransform->AnchoredPosition().x;
}

void AnchoredPositionSuccessfulActionUiController::SetCurrentValue(float value) {
    // Only x moves; the marker keeps its height.
    _movingTransform->SetAnchoredPosition(VectorUtills::SetX(_movingTransform->AnchoredPosition(), value));
}

void RotationSuccessfulActionUiController::Describe(Fields<RotationSuccessfulActionUiController>& fields) {
    fields.Inherit<SuccessfulActionUiController>();
    fields.Add("angles", &RotationSuccessfulActionUiController::_angles);  // degrees at the ratios 0 and 1
}

float RotationSuccessfulActionUiController::CurrentValue() const {
    // Angles read from 0 to 360, but a dial may well run from 60 to -60: take the turn nearest to its middle.
    const float middle = _angles.ValueByRatio(0.5f);
    // The remainder lies between -180 and 180: on a dial from 60 to -60 the middle is 0, and a
    // marker set to -30 reads as 330 and comes back as -30. A dial wider than a full turn could
    // not be read back this way.
    return middle + std::remainder(_movingTransform->Owner().LocalEulerAngles().z - middle, 360.0f);
}

void RotationSuccessfulActionUiController::SetCurrentValue(float value) {
    VectorUtills::SetZRotation(_movingTransform->Owner(), value);
}

}  // namespace knockabout
