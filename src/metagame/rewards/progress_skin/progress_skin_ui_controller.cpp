/*
 * Fills a bar toward a skin in saved steps and settles what happens once it is full. Initialize
 * takes the reward, Show draws its progress and connects the buttons, AddProgress saves a step and
 * animates to it, and the end of the fill raises OnCompleteFilling. ShowProgress offers the skin
 * in a popup, if one is set, whose callbacks lead back here to collect or reset. A win's step can
 * be saved ahead by AddWinProgress; the bar then only has to show it.
 */
#include "metagame/rewards/progress_skin/progress_skin_ui_controller.h"

#include <algorithm>
#include <utility>

#include "engine/fields/fields.h"
#include "engine/text/text_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/time/delay_manager.h"
#include "framework/haptics/taptic_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/switchable/switchable_ui_elements.h"
#include "metagame/rewards/progress_skin/progress_skin_screen.h"
#include "metagame/rewards/progress_skin/progress_skin_settings.h"
#include "metagame/skins/skin_reward_interface.h"
#include "services/ads/advertisement_manager.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {

void ProgressSkinUiController::CurrentSkinScreenSettings::Describe(Fields<CurrentSkinScreenSettings>& fields) {
    fields.Add("numberScreenSkinSettings", &CurrentSkinScreenSettings::NumberScreenSkinSettings);
    fields.Add("skinSettings", &CurrentSkinScreenSettings::SkinSettings).Required();
}

void ProgressSkinUiController::ProgressSkinInfo::Describe(Fields<ProgressSkinInfo>& fields) {
    fields.Add("type", &ProgressSkinInfo::Type);
    fields.Add("text", &ProgressSkinInfo::Text);
}

void ProgressSkinUiController::Describe(Fields<ProgressSkinUiController>& fields) {
    using Self = ProgressSkinUiController;
    fields.Add("progressImage", &Self::_progressImage).Required();
    fields.Add("inverseProgressImage", &Self::_inverseProgressImage);
    fields.Add("rewardImage", &Self::_rewardImage);
    fields.Add("progressText", &Self::_progressText).Required();
    fields.Add("newSkinText", &Self::_newSkinText);
    fields.Add("completeSkinProgressImpact", &Self::_completeSkinProgressImpact);
    fields.Add("completedProgressSwitcher", &Self::_completedProgressSwitcher);
    fields.Add("completedProgressSwitchableUiElement", &Self::_completedProgressSwitchableUiElement);
    fields.Add("addProgressButton", &Self::_addProgressButton);
    fields.Add("addSkinButton", &Self::_addSkinButton);
    fields.Add("skipButton", &Self::_skipButton);
    fields.Add("isAutomaticControl", &Self::_isAutomaticControl);  // Otherwise a control element adds the step.
    fields.Add("animationDelayToFill", &Self::_animationDelayToFill).AtLeast(0);  // Real seconds.
    fields.Add("animationFillTime", &Self::_animationFillTime).AtLeast(0);        // Real seconds.
    fields.Add("emptyRewardSwitcher", &Self::_emptyRewardSwitcher);               // On when no skin is left to fill.
    fields.Add("progressSkinScreen", &Self::_progressSkinScreen);
    fields.Add("infoSkinScreenSettings", &Self::_infoSkinScreenSettings).Required();
    fields.Add("infos", &Self::_infos);
}

const ProgressSkinSettings& ProgressSkinUiController::CurrentSkinScreenSetting() {
    // The choice is kept until Hide, so a step, its text and its video stay under the same
    // settings even if the statistics change meanwhile.
    if (!_currentSkinSettings) {
        const int opened = StatisticsManager::Instance().OpenedGettingSkinsScreenCount();
        // Takes the first entry whose number is not below the count. The search leaves out the
        // last entry, which thereby serves all higher counts: with 1, 3 and 10, a count of 2 gives
        // the entry of 3 and 12 gives that of 10. The list must not be empty, and its numbers
        // should ascend.
        const auto entry = std::find_if(_infoSkinScreenSettings.begin(), _infoSkinScreenSettings.end() - 1,
                                        [opened](const auto& info) { return info.NumberScreenSkinSettings >= opened; });
        _currentSkinSettings = entry->SkinSettings;
    }
    return *_currentSkinSettings;
}

int ProgressSkinUiController::SavedProgress() const {
    return _reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value;
}

int ProgressSkinUiController::RequiredProgress() const {
    return _reward->GetSkinInfo(SkinGetType::PercentProgress).Value;
}

float ProgressSkinUiController::FillOf(int progress) const {
    // Without the casts this would be an integer division: 40 of 100 gives 0.4, not 0. Progress
    // beyond the goal, such as 120 of 100, stays at 1.
    return Clamp01(static_cast<float>(progress) / static_cast<float>(RequiredProgress()));
}

bool ProgressSkinUiController::IsNextFillIsFinal() {
    // With 100 required and a step of 20 this holds from 80 on, and also when the bar is already
    // full.
    return _reward && ShownProgress() >= RequiredProgress() - CurrentSkinScreenSetting().ProgressForAdd;
}

void ProgressSkinUiController::Initialize(const ScreenBaseShowInfo& info) {
    const auto* skinInfo = info.As<IUiProgressSkinInfo>();
    if (!skinInfo) return;
    _reward = skinInfo->Reward;
    // A step paid ahead counts only for the skin it was paid to; for another one AddProgress saves
    // its own step. The null test keeps two missing rewards from passing as a match.
    const bool isPaid = _reward && _reward.Get() == _paidReward.Get();
    _unshownProgress = isPaid ? _paidProgress : 0;
    // A payment serves one showing.
    _paidReward = nullptr;
    _emptyRewardSwitcher.SwitchFullActivity(false);
    _emptyRewardSwitcher.SwitchActivity(!_reward);
}

void ProgressSkinUiController::Show() {
    _isCompleted = false;
    if (!_reward) return;

    if (_addProgressButton) _addProgressButton->OnClick.Add(this, &ProgressSkinUiController::AddProgressButtonClicked);
    if (_addSkinButton) _addSkinButton->OnClick.Add(this, &ProgressSkinUiController::AddSkinButtonClicked);
    if (_skipButton) _skipButton->OnClick.Add(this, &ProgressSkinUiController::SkipButtonClicked);

    Refresh();
    // Has to follow Refresh, which sets the flag to true. It tells a control element that this
    // showing's step is still to be added.
    _isCollected = false;
    if (_isAutomaticControl) AddProgress();

    const auto caption = std::ranges::find(_infos, _reward->GetSkinType(), &ProgressSkinInfo::Type);
    if (_newSkinText && caption != _infos.end()) _newSkinText->SetText(caption->Text);
}

void ProgressSkinUiController::Hide() {
    _currentSkinSettings = nullptr;
    for (Button* button : {_addProgressButton, _addSkinButton, _skipButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    // Without a popup, leaving a full bar counts as skipping the skin, and its progress starts
    // over. This has to happen while the reward is still set.
    if (_isCompleted && !_progressSkinScreen) SkipReward();
    // A fill left running would end in Refresh, which uses the reward without a check.
    StopAll();
    _reward = nullptr;
    _unshownProgress = 0;
    _isBlockingUi = false;
    ScreensManager::Instance().UnBlockUi(*this);
}

// Puts bar, text, switches and sprite straight to the shown progress. Needs a reward; callers
// check for one first.
void ProgressSkinUiController::Refresh() {
    SetFillAmount(FillOf(ShownProgress()));
    SetText(std::clamp(ShownProgress(), 0, RequiredProgress()));
    _isCompleted = ShownProgress() >= RequiredProgress();
    _isCollected = true;
    _completedProgressSwitcher.SwitchActivity(_isCompleted);
    if (_completedProgressSwitchableUiElement) _completedProgressSwitchableUiElement->SwitchActivity(_isCompleted);
    if (_rewardImage) _rewardImage->SetSprite(_isCompleted ? _reward->GetSprite() : _reward->InactiveSprite());
}

void ProgressSkinUiController::SetFillAmount(float value) {
    _progressImage->SetFillAmount(value);
    if (_inverseProgressImage) _inverseProgressImage->SetFillAmount(1 - value);
}

void ProgressSkinUiController::SetText(int value) {
    _progressText->SetText(FormatText(CurrentSkinScreenSetting().ProgressTextFormat, value));
}

void ProgressSkinUiController::AddProgress() {
    // With no skin to fill the step counts as done, and a target of 0 keeps the bar from passing
    // as complete.
    _isCollected = !_reward;
    if (!_reward) {
        _targetFillAmount = 0;
        return;
    }
    // A step paid ahead, say 20, is already saved, so it is only marked as shown. The next call,
    // for instance after a video, finds 0 and saves a step of its own.
    if (std::exchange(_unshownProgress, 0) == 0) CollectStep(*_reward);
    RefreshWithAnimation();
}

// To be called before Initialize, which matches the payment with the reward it is given. The step
// is saved at once, whether or not the bar is ever shown. A null reward clears an earlier payment.
void ProgressSkinUiController::AddWinProgress(ISkinReward* reward) {
    _paidReward = reward;
    _paidProgress = reward ? CurrentSkinScreenSetting().ProgressForAdd : 0;
    if (reward) CollectStep(*reward);
}

void ProgressSkinUiController::CollectStep(ISkinReward& reward) {
    reward.Collect({CurrentSkinScreenSetting().ProgressForAdd, SkinGetType::PercentProgress, "percent_progress"},
                   false);
}

void ProgressSkinUiController::StopAll() {
    _delayFillRoutine.Stop();
    _fillTweener.Kill();
}

void ProgressSkinUiController::RefreshWithAnimation() {
    // Ends an earlier fill, so that two never write to the bar at once; the new one starts from
    // where the image stands.
    StopAll();
    _targetFillAmount = FillOf(ShownProgress());
    // A bar already at its target gets no motion, but the delay and the completion still run, so
    // listeners hear OnCompleteFilling either way.
    const float duration = Approximately(_progressImage->FillAmount(), _targetFillAmount) ? 0 : _animationFillTime;
    _delayFillRoutine = DelayManager::Instance().ExecuteInTimeUnscaled(this, _animationDelayToFill,
                                                                       [this, duration] { StartFill(duration); });
}

void ProgressSkinUiController::StartFill(float duration) {
    const auto step = [this, required = static_cast<float>(RequiredProgress())](float fill) {
        SetFillAmount(fill);
        // The cast drops the fraction: a fill of 0.259 of 100 reads 25. The Refresh at the end
        // writes the exact number.
        SetText(static_cast<int>(required * fill));
    };
    _fillTweener = StartTween(this, _progressImage->FillAmount(), _targetFillAmount, duration, step);
    _fillTweener.SetRealTime().OnComplete([this] {
        TapticManager::Instance().Impact(_completeSkinProgressImpact);
        // Comes before the event, so that listeners find the completed state already set.
        Refresh();
        OnCompleteFilling.Raise();
    });
}

void ProgressSkinUiController::ShowProgress(Callback callback) {
    _showCallback = std::move(callback);
    if (_progressSkinScreen) {
        CommonProgressSkinScreenInfo info;
        info.Reward = _reward;
        // The popup reports through these, each holding a reference to the controller rather than
        // a bare pointer.
        info.CompleteCallback = [self = Ref(this)] { self->InvokeCompleteEvent(); };
        info.CollectCallback = [self = Ref(this)] { self->CollectReward(); };
        info.SkipCallback = [self = Ref(this)] { self->SkipReward(); };
        ScreensManager::Instance().ShowPopup(_progressSkinScreen.Get(), info);
    }
    OnShowProgressScreen.Raise();
    // With no popup there is no answer to wait for, so the callback runs at once, after the
    // listeners of the event.
    if (!_progressSkinScreen) InvokeShowEvent();
}

void ProgressSkinUiController::InvokeCompleteEvent() {
    OnProgressScreenCompleted.RaiseAndClear();
}

void ProgressSkinUiController::InvokeShowEvent() {
    Invoke(_showCallback);
}

// Gives the skin, puts it to use and only then resets the progress. Hide drops the reward, so a
// late call finds none and does nothing.
void ProgressSkinUiController::CollectReward() {
    if (!_reward) return;
    _reward->Collect();
    _reward->Use(true);
    _reward->ResetProgressSkin();
}

void ProgressSkinUiController::SkipReward() {
    if (_reward) _reward->ResetProgressSkin();
}

void ProgressSkinUiController::OfferVideo(const std::string& placement, Callback onWatched) {
    AdvertisementManager::Instance().ShowVideo(
        [self = Ref(this), onWatched = std::move(onWatched)](bool isWatched) {
            // The callbacks passed in hold a bare pointer to the controller, so they may run only
            // once the reference shows that it still exists.
            if (isWatched && self) onWatched();
        },
        placement);
}

void ProgressSkinUiController::AddProgressButtonClicked() {
    OfferVideo(CurrentSkinScreenSetting().AddProgressAdPlacement, [this] { AddProgress(); });
}

void ProgressSkinUiController::AddSkinButtonClicked() {
    OfferVideo(CurrentSkinScreenSetting().AddSkinAdPlacement, [this] {
        // Keeps Hide from treating the skin just taken as skipped.
        _isCompleted = false;
        CollectReward();
        InvokeCompleteEvent();
    });
}

void ProgressSkinUiController::SkipButtonClicked() {
    // Held until its screen hides, behind the curtain that the skip leads to. The hide lifts one block, so a second
    // skip on the way there puts up none.
    if (!std::exchange(_isBlockingUi, true)) ScreensManager::Instance().BlockUi(*this);
    // Reset before the event, so that its handlers already find the progress gone.
    SkipReward();
    InvokeCompleteEvent();
}

}  // namespace knockabout
