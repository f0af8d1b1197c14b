#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/haptics/impact_feedback.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class Button;
class CommonProgressSkinScreen;
class Image;
class ISkinReward;
class SwitchableUiElementBase;
class Text;
struct ProgressSkinSettings;

/// The win screen's bar, which fills a locked skin by a step for each win. A full bar does not give the skin: the
/// player takes it for a video, or lets it go. The progress itself is kept by the skin's inventory.
class ProgressSkinUiController : public Component, public IScreenComponent {
public:
    /// The settings that hold until the skins screen has been opened more often than this.
    struct CurrentSkinScreenSettings {
        static void Describe(Fields<CurrentSkinScreenSettings>& fields);

        int NumberScreenSkinSettings = 0;
        Ref<ProgressSkinSettings> SkinSettings;
    };

    /// The caption for one kind of skin.
    struct ProgressSkinInfo {
        static void Describe(Fields<ProgressSkinInfo>& fields);

        std::string Type;
        std::string Text;
    };

    static void Describe(Fields<ProgressSkinUiController>& fields);

    Event<> OnShowProgressScreen;
    /// The skin has been taken or turned down. Cleared when it is raised.
    Event<> OnProgressScreenCompleted;
    Event<> OnCompleteFilling;

    ISkinReward* Reward() const { return _reward; }
    bool IsCompleted() const { return _isCompleted; }
    /// False while this win's step is still to be added, or still filling.
    bool IsCollected() const { return _isCollected; }
    float TargetFillAmount() const { return _targetFillAmount; }
    bool IsTargetCompleted() const { return Approximately(_targetFillAmount, 1); }
    bool IsNextFillIsFinal();
    const ProgressSkinSettings& CurrentSkinScreenSetting();

    void Initialize(const ScreenBaseShowInfo& info) override;
    void Show() override;
    void Hide() override;

    /// Offers the skin in the popup. `callback` only runs when there is no popup to offer it in.
    virtual void ShowProgress(Callback callback);
    /// Saves one more step at once, and then fills the bar to it. The first call after `AddWinProgress` only fills.
    virtual void AddProgress();
    /// Saves a win's step of `reward` in the frame that the win is decided. The next show with that skin starts the
    /// bar below it, and its `AddProgress` fills the bar without saving the step a second time.
    void AddWinProgress(ISkinReward* reward);
    virtual void InvokeCompleteEvent();
    virtual void InvokeShowEvent();
    virtual void Refresh();

    void SetFillAmount(float value);
    void SetText(int value);
    void StopAll();
    void RefreshWithAnimation();

    /// Gives the skin, puts it on and moves the bar to the next.
    void CollectReward();
    /// Drops the skin's progress.
    void SkipReward();

    void AddProgressButtonClicked();
    void AddSkinButtonClicked();
    void SkipButtonClicked();

private:
    int SavedProgress() const;
    /// The saved progress less the step that the bar has still to show.
    int ShownProgress() const { return SavedProgress() - _unshownProgress; }
    int RequiredProgress() const;
    float FillOf(int progress) const;
    void StartFill(float duration);
    void CollectStep(ISkinReward& reward);
    void OfferVideo(const std::string& placement, Callback onWatched);

    Ref<Image> _progressImage;
    Ref<Image> _inverseProgressImage;
    Ref<Image> _rewardImage;
    Ref<Text> _progressText;
    Ref<Text> _newSkinText;
    ImpactFeedback _completeSkinProgressImpact = ImpactFeedback::Medium;
    ObjectsSwitcher _completedProgressSwitcher;
    Ref<SwitchableUiElementBase> _completedProgressSwitchableUiElement;
    Ref<Button> _addProgressButton;
    Ref<Button> _addSkinButton;
    Ref<Button> _skipButton;
    bool _isAutomaticControl = false;
    float _animationDelayToFill = 1;
    float _animationFillTime = 1;
    ObjectsSwitcher _emptyRewardSwitcher;
    Ref<CommonProgressSkinScreen> _progressSkinScreen;
    std::vector<CurrentSkinScreenSettings> _infoSkinScreenSettings;
    std::vector<ProgressSkinInfo> _infos;

    Ref<ISkinReward> _reward;
    // A win's step that is saved, and waits for the bar.
    Ref<ISkinReward> _paidReward;
    int _paidProgress = 0;
    int _unshownProgress = 0;
    Ref<ProgressSkinSettings> _currentSkinSettings;
    bool _isCompleted = false;
    bool _isCollected = false;
    bool _isBlockingUi = false;
    float _targetFillAmount = 0;
    RoutineHandle _delayFillRoutine;
    Tween _fillTweener;
    Callback _showCallback;
};

}  // namespace knockabout
