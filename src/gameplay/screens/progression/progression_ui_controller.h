#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class CommonProgressionController;
class Image;
class Text;

/// A show info that brings a progression for the screen's bar.
class IProgressionScreenShowInfo {
public:
    virtual CommonProgressionController& ProgressionController() const = 0;

protected:
    ~IProgressionScreenShowInfo() = default;
};

/// An experience bar. A change runs through every level on its way, with a second bar showing where it is heading.
class CommonProgressionUiController final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<CommonProgressionUiController>& fields);

    void Initialize(const ScreenBaseShowInfo& info) override;
    /// Shows nothing until a show info has brought a progression.
    void Show() override;
    void Hide() override;
    void RefreshValue(float newValue, bool isAnimate);

private:
    void StopAll();
    void RefreshForLevel(int level);
    /// As far as the level of `start` reaches, and then on.
    void Animate(float start, float end, float delay);

    float _changeFillDuration = 0;
    float _changeFillDelay = 0;
    std::string _defaultLevelTextFormat = "Level {0}";
    std::string _maxLevelTextFormat = "Level Max";
    Ref<Text> _progressionText;
    Ref<Image> _currentFillBar;
    Ref<Image> _fallingFillBar;
    ObjectsSwitcher _maxLevelSwitcher;
    bool _isFillableMaxLevel = false;

    Ref<CommonProgressionController> _progressionController;
    float _currentValue = 0;
    float _durationPerFullAmount = 0;
    Tween _changeFillTweener;
};

}  // namespace knockabout
