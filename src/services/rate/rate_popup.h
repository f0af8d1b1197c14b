#pragma once

#include <vector>

#include "engine/time/tween.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/ui/screens/popup_base.h"

namespace knockabout {

class CanvasGroup;
class RateStarUiElement;

/// Asks for a mark in stars. A top mark leads on to the store page; any mark means that the game stops asking.
class RatePopup final : public PopupBase {
public:
    static void Describe(Fields<RatePopup>& fields);

    /// Whether a star has been chosen in this showing.
    bool IsRated() const { return _isRated; }
    void SetIsRated(bool isRated);
    void RefreshRateElements() { _rateSwitcher.SwitchActivity(_isRated); }

    void OnCreate() override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    void CloseButtonClicked() override;
    void StarClicked(RateStarUiElement& clicked);
    void RateClicked();
    void NotRateClicked();

    Ref<Button> _rateButton;
    Ref<Button> _notRateButton;
    Ref<RateStarUiElement> _starTemplate;
    Ref<SceneObject> _starRoot;
    int _starsCount = 5;
    int _minStarsCountToCompleteRate = 5;
    ObjectsSwitcher _rateSwitcher;
    Ref<CanvasGroup> _notRatedCanvasGroup;
    float _timeToShowNotRated = 0;

    bool _isRated = false;
    /// The chosen star, from 0.
    int _currentRate = 0;
    Tween _showNotRatedFade;
    std::vector<Ref<RateStarUiElement>> _starUiElements;
};

}  // namespace knockabout
