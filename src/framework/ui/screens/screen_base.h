#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class Animator;
class Canvas;
class Raycaster;
class ScreenControlElementBase;
class StateMachineCustomBehaviour;

/// What the screens manager does with a screen.
class IScreen {
public:
    virtual void Initialize(const ScreenBaseShowInfo& data) = 0;
    virtual void Show() = 0;
    virtual void Hide(const ScreenBaseHideInfo& data) = 0;

protected:
    ~IScreen() = default;
};

/// A piece of interface on a canvas of its own: created once, then shown and hidden again and again, always through
/// the `ScreensManager`. Its objects stay active while it is hidden; only the canvas is switched off.
class ScreenBase : public Component, public IScreen {
public:
    static void Describe(Fields<ScreenBase>& fields);
    void FillDefaults() override;

    // Each is cleared when it is raised. Without an animation, `OnHide` comes before `OnStartHide`.
    Event<> OnShown;
    Event<> OnStartHide;
    Event<> OnHide;

    /// Visible, which includes the time of the hide animation.
    bool IsActive() const;
    bool IsHiding() const { return _isHidePending; }
    /// The name of its class.
    const std::string& ScreenName() const;
    /// What analytics and advertisement placements call it.
    const std::string& SnakeCaseScreenName() const;
    int ActiveAnimatorsCount() const;

    /// While set, a hide without animation waits for `InvokeHideCallback`.
    bool ManualControlHideCallback() const { return _manualControlHideCallback; }
    void SetManualControlHideCallback(bool isManual) { _manualControlHideCallback = isManual; }

    virtual void Create();
    void Initialize(const ScreenBaseShowInfo& data) override;
    void Show() override;
    /// Also called once right after `Create`, with `IsCreationHide` set.
    void Hide(const ScreenBaseHideInfo& data) override;
    /// Ends a hide that is under way.
    virtual void InvokeHideCallback();

protected:
    /// Whether it has ever been shown.
    bool WasShowed() const { return _wasShowed; }
    const ScreenBaseHideInfo& HideData() const { return _hideData; }
    void ShowControlElements();
    void HideControlElements();

private:
    void ForEachComponent(const std::function<void(IScreenComponent&)>& call) const;
    void SwitchVisibility(bool isVisible);
    void SwitchScreenActivity(bool isActive, bool withAnimation);
    void StopWatchingAnimators();

    Ref<Canvas> _screenCanvas;
    Ref<Raycaster> _raycaster;
    std::vector<Ref<Animator>> _animators;
    ObjectsSwitcher _showObjectsSwitcher;
    ObjectsSwitcher _showObjectsSwitcherWithScreenComponents;
    bool _shouldAlwaysHideWithoutAnimation = false;
    bool _shouldControlIncativeComponents = true;
    std::vector<Ref<ScreenControlElementBase>> _controlElements;
    std::vector<Ref<ScreenBase>> _dependencyScreens;

    std::vector<Ref<StateMachineCustomBehaviour>> _screenAnimatorBehaviours;
    std::vector<Ref<IScreenComponent>> _screenComponents;
    ScreenBaseHideInfo _hideData;
    bool _shouldShowWithAnimation = false;
    bool _wasShowed = false;
    bool _isHidePending = false;
    bool _wasHideAnimated = false;
    bool _manualControlHideCallback = false;
    mutable std::string _snakeCaseScreenName;
};

}  // namespace knockabout
