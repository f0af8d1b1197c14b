#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class CanvasGroup;

/// Fades in a while after its screen, as a "No, thanks" button does. All its times are real seconds.
class DelayedShowUiElement final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<DelayedShowUiElement>& fields);
    void FillDefaults() override;

    float DelayToShowButton() const { return _delayToShowButton; }
    float DurationToShowButton() const { return _durationToShowButton; }

    void Show() override;
    void Hide() override { StopTweeners(); }

    // These do not stop a fade that is already running.
    void ShowElement() { ShowElement(_delayToShowButton, _durationToShowButton); }
    void ShowElement(float delay, float duration) { ChangeVisibility(true, delay, duration); }
    void HideElement(float delay, float duration) { ChangeVisibility(false, delay, duration); }
    void StopTweeners() { _showTweener.Kill(); }

private:
    void ChangeVisibility(bool isVisible, float delay, float duration);

    bool _isAutomaticControl = true;
    float _delayToShowButton = 0;
    float _durationToShowButton = 0;
    Ref<CanvasGroup> _canvasGroup;

    Tween _showTweener;
};

}  // namespace knockabout
