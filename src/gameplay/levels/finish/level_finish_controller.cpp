/*
 * Carries the ending of a level through a chain of delayed callbacks to the one stored finish
 * callback. A plain win or loss changes the time scale, waits, plays a sound and reports back. A
 * win that can show a fatality goes to the timing meter instead, and the stop on the meter leads
 * either straight to the report or to the cut-scene, which reports at its end. Initialize has to
 * run first, because it makes the cut-scene that PlayFatality starts.
 */
#include "gameplay/levels/finish/level_finish_controller.h"

#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/levels/finish/fatality_controller.h"
#include "gameplay/levels/level.h"
#include "gameplay/screens/fatality_start_screen.h"

namespace knockabout {

void LevelFinishController::WinLoseFinishInfo::Describe(Fields<WinLoseFinishInfo>& fields) {
    fields.Add("finishTime", &WinLoseFinishInfo::FinishTime);
    fields.Add("duration", &WinLoseFinishInfo::Duration).AtLeast(0);  // real seconds
    fields.Add("soundName", &WinLoseFinishInfo::SoundName);
}

void LevelFinishController::Describe(Fields<LevelFinishController>& fields) {
    using Self = LevelFinishController;
    fields.Add("level", &Self::_level).Required();
    fields.Add("winInfo", &Self::_winInfo);
    fields.Add("loseInfo", &Self::_loseInfo);
    fields.Add("fatalityFinishTime", &Self::_fatalityFinishTime);  // while the meter runs
    fields.Add("fatalityEndTime", &Self::_fatalityEndTime);        // after a stop that is not perfect
    fields.Add("fatalitySwitcher", &Self::_fatalitySwitcher);      // on during the cut-scene
    fields.Add("fatalityControllerTemplate", &Self::_fatalityControllerTemplate);
    fields.Add("delayAfterSuccessfulAction", &Self::_delayAfterSuccessfulAction).AtLeast(0);  // real seconds
    fields.Add("shouldForceShowFatality", &Self::_shouldForceShowFatality);
    fields.Add("fatalityStartSound", &Self::_fatalityStartSound);
    fields.Add("fatalityFinishSound", &Self::_fatalityFinishSound);
    fields.Add("spawnObjectsRoot", &Self::_spawnObjectsRoot).Required();
}

void LevelFinishController::Validate() const {
    if (CanShowFatality() && !_fatalityControllerTemplate) {
        RefuseField("fatalityControllerTemplate", "this level ends with a fatality");
    }
}

bool LevelFinishController::CanShowFatality() const {
    return _level->IsBossLevel() || _shouldForceShowFatality;
}

void LevelFinishController::Initialize() {
    _fatalitySwitcher.SwitchActivity(false);
    // TryFinishLevel uses the same test before it takes the fatality branch, so PlayFatality
    // relies on the answer not changing from no to yes in between.
    if (CanShowFatality()) _fatalityController = &Instantiate(*_fatalityControllerTemplate, &Owner());
    _isFatalityCompleted = false;
}

void LevelFinishController::TryFinishLevel(bool isWin, Callback callback) {
    _finishCallback = std::move(callback);
    if (isWin && CanShowFatality()) {
        // Set before the meter is up, so that Level::IsLevelFinished is true from here on,
        // whichever zone the player hits.
        _isFatality = true;
        // This call is given no owner, unlike the delays below, so the callback itself checks that
        // the controller still exists.
        TimeManager::Instance().SetTimeScale(_fatalityFinishTime, [self = Ref(this)] {
            if (self) self->ShowMeter();
        });
        return;
    }

    const WinLoseFinishInfo& info = isWin ? _winInfo : _loseInfo;
    TimeManager::Instance().SetTimeScale(info.FinishTime);
    // The wait is unscaled, so the new time scale does not stretch it. Capturing `info` by
    // reference works because it refers to a member, not to a local.
    DelayManager::Instance().ExecuteInTimeUnscaled(this, info.Duration, [this, &info] {
        SoundManager::Instance().PlaySfx(info.SoundName);
        Invoke(_finishCallback);
    });
}

void LevelFinishController::ShowMeter() {
    SoundManager::Instance().PlaySfx(_fatalityStartSound);
    const Ref screen = ScreensManager::Instance().ShowScreen<FatalityStartScreen>();
    screen->OnSuccessfulAction.Add(this, &LevelFinishController::ScreenOnOnSuccessfulAction);
}

void LevelFinishController::ScreenOnOnSuccessfulAction(const SuccessfulActionInfo& info) {
    const bool isPerfect = info.ActionType == SuccessfulActionType::Perfect;
    // Only the flag is captured, as `info` is a reference that need not live until the delay is
    // over.
    DelayManager::Instance().ExecuteInTimeUnscaled(this, _delayAfterSuccessfulAction, [this, isPerfect] {
        if (isPerfect) return PlayFatality();
        // Medium and Bad end alike, without a cut-scene: IsFatality stays true, but
        // IsFatalityCompleted stays false.
        TimeManager::Instance().SetTimeScale(_fatalityEndTime);
        Invoke(_finishCallback);
    });
}

void LevelFinishController::PlayFatality() {
    ScreensManager::Instance().HideScreen<FatalityStartScreen>();
    _fatalitySwitcher.SwitchActivity(true);
    _fatalityController->Play([this] { OnFatalityFinish(); });
    TimeManager::Instance().SetDefaultImmediate();
}

void LevelFinishController::OnFatalityFinish() {
    // Set before the finish callback, so that whatever it runs already sees the fatality as
    // completed.
    _isFatalityCompleted = true;
    SoundManager::Instance().PlaySfx(_fatalityFinishSound);
    Invoke(_finishCallback);
}

}  // namespace knockabout
