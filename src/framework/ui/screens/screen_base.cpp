/*
 * Takes a screen through creation, show and hide, and passes each stage on to its dependency
 * screens and to the components found under it. The enabled canvas is the mark of an active
 * screen. A show sets up the parts first and then switches the canvas on; a hide starts the
 * animation or ends at once, and both ways finish in InvokeHideCallback, where the canvas goes off
 * and OnHide is raised. Create must come first, since it collects the components that the later
 * stages walk through.
 */
#include "framework/ui/screens/screen_base.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "engine/ui/canvas.h"
#include "framework/animation/animator_utills.h"
#include "framework/animation/state_behaviours.h"
#include "framework/core/utils/string_utils.h"
#include "framework/ui/elements/screen_control_element_base.h"

namespace knockabout {

void ScreenBase::Describe(Fields<ScreenBase>& fields) {
    fields.Add("screenCanvas", &ScreenBase::_screenCanvas).Required();
    fields.Add("raycaster", &ScreenBase::_raycaster);
    fields.Add("animators", &ScreenBase::_animators);
    fields.Add("showObjectsSwitcher", &ScreenBase::_showObjectsSwitcher);
    fields.Add("showObjectsSwitcherWithScreenComponents", &ScreenBase::_showObjectsSwitcherWithScreenComponents);
    fields.Add("shouldAlwaysHideWithoutAnimation", &ScreenBase::_shouldAlwaysHideWithoutAnimation);
    // On unless a screen says otherwise: a button that starts switched off would never answer a tap.
    fields.Add("shouldControlIncativeComponents", &ScreenBase::_shouldControlIncativeComponents);
    fields.Add("controlElements", &ScreenBase::_controlElements);
    fields.Add("dependencyScreens", &ScreenBase::_dependencyScreens);
}

void ScreenBase::FillDefaults() {
    if (!_screenCanvas) _screenCanvas = GetComponent<Canvas>();
    if (!_raycaster) _raycaster = GetComponent<Raycaster>();
    if (auto* own = GetComponent<Animator>(); own && _animators.empty()) _animators.emplace_back(own);
}

bool ScreenBase::IsActive() const {
    return _screenCanvas->IsEnabled();
}

const std::string& ScreenBase::ScreenName() const {
    return GetTypeInfo()->Name;
}

const std::string& ScreenBase::SnakeCaseScreenName() const {
    if (_snakeCaseScreenName.empty()) _snakeCaseScreenName = StringUtils::ToSnakeCase(ScreenName());
    return _snakeCaseScreenName;
}

int ScreenBase::ActiveAnimatorsCount() const {
    return static_cast<int>(std::ranges::count_if(
        _animators, [](const Ref<Animator>& animator) { return animator->IsActiveAndEnabled(); }));
}

void ScreenBase::Create() {
    SwitchVisibility(false);
    const auto found = Owner().GetComponentsInChildren<IScreenComponent>(
        _shouldControlIncativeComponents ? Search::IncludeInactive : Search::ActiveOnly);
    _screenComponents.assign(found.begin(), found.end());
    // Dependency screens go before the components here, as in the later stages.
    for (const auto& screen : _dependencyScreens) screen->Create();
    ForEachComponent([](IScreenComponent& component) { component.Create(); });
}

void ScreenBase::Initialize(const ScreenBaseShowInfo& data) {
    _shouldShowWithAnimation = data.ShouldShowWithAnimation;
    for (const auto& screen : _dependencyScreens) screen->Initialize(data);
    ForEachComponent([&](IScreenComponent& component) { component.Initialize(data); });
}

void ScreenBase::Show() {
    // The canvas also stays on during a hide animation, so a show in that time does nothing until
    // InvokeHideCallback has ended the hide.
    if (IsActive()) return;
    _wasShowed = true;
    for (const auto& screen : _dependencyScreens) screen->Show();
    ForEachComponent([](IScreenComponent& component) { component.Show(); });

    // Must be filled before SwitchScreenActivity reads it: without a behaviour to report the end
    // of a state, the screen counts as not animated.
    _screenAnimatorBehaviours.clear();
    for (const auto& animator : _animators) {
        for (auto* behaviour : animator->GetBehaviours<StateMachineCustomBehaviour>())
            _screenAnimatorBehaviours.emplace_back(behaviour);
    }

    SwitchVisibility(true);
    _showObjectsSwitcherWithScreenComponents.SwitchActivity(true);
    SwitchScreenActivity(true, _shouldShowWithAnimation);
    ShowControlElements();
    std::exchange(OnShown, {}).Raise();
}

void ScreenBase::Hide(const ScreenBaseHideInfo& data) {
    // Create leaves the canvas off, so the creation hide stops here and raises no event.
    if (!IsActive()) return;
    _hideData = data;
    // Set before SwitchScreenActivity, which without animation calls InvokeHideCallback at once
    // and would find nothing to end.
    _isHidePending = true;
    SwitchScreenActivity(false, data.ShouldHideWithAnimation && !_shouldAlwaysHideWithoutAnimation);
    for (const auto& screen : _dependencyScreens) screen->Hide(data);
    ForEachComponent([](IScreenComponent& component) { component.Hide(); });
    HideControlElements();
    std::exchange(OnStartHide, {}).Raise();
}

void ScreenBase::InvokeHideCallback() {
    // Lets a hide end once, though several behaviours or a direct call may report it.
    if (!_isHidePending) return;
    _isHidePending = false;
    // Manual control lasts for one hide and has to be set again for the next.
    _manualControlHideCallback = false;
    StopWatchingAnimators();
    SwitchVisibility(false);
    _showObjectsSwitcherWithScreenComponents.SwitchActivity(false);
    // Emptied first, because a listener may show the screen again and wait for its next hide.
    std::exchange(OnHide, {}).Raise();
}

void ScreenBase::ShowControlElements() {
    for (const auto& element : _controlElements) {
        if (element->CanShow()) {
            element->TryShow();
        } else {
            element->ForceSwitchAvailability(false);
        }
    }
}

void ScreenBase::HideControlElements() {
    for (const auto& element : _controlElements) element->Hide();
}

void ScreenBase::ForEachComponent(const std::function<void(IScreenComponent&)>& call) const {
    for (IScreenComponent* component : _screenComponents) {
        if (component) call(*component);
    }
}

void ScreenBase::SwitchVisibility(bool isVisible) {
    _screenCanvas->SetEnabled(isVisible);
    _showObjectsSwitcher.SwitchActivity(isVisible);
}

void ScreenBase::SwitchScreenActivity(bool isActive, bool withAnimation) {
    // Follows the request rather than the canvas: input stops as the hide starts, while the screen
    // may still be in view.
    if (_raycaster) _raycaster->SetEnabled(isActive);
    // Needs all three: a request for animation with one active animator but no behaviours gives
    // false, and a hide then does not wait for an animator.
    const bool isAnimated = withAnimation && ActiveAnimatorsCount() > 0 && !_screenAnimatorBehaviours.empty();

    if (isActive) {
        for (const auto& animator : _animators) {
            // Whatever is left of an interrupted hide must not play on the new show.
            if (_wasHideAnimated) animator->Restart();
            if (isAnimated) animator->SetTrigger(AnimatorUtills::AnimatorConstants::ShowKey);
        }
        _wasHideAnimated = false;
    } else if (isAnimated) {
        // A hide asked for again during its animation would otherwise subscribe a second time.
        StopWatchingAnimators();
        for (const auto& behaviour : _screenAnimatorBehaviours)
            behaviour->OnStateExitEvent.Add(this, &ScreenBase::InvokeHideCallback);
        for (const auto& animator : _animators) animator->SetTrigger(AnimatorUtills::AnimatorConstants::HideKey);
        _wasHideAnimated = true;
    } else if (!_manualControlHideCallback) {
        // Runs inside Hide, so OnHide is raised before the dependency screens and components are
        // hidden. With manual control the hide stays pending until InvokeHideCallback is called
        // from elsewhere.
        InvokeHideCallback();
    }
}

void ScreenBase::StopWatchingAnimators() {
    for (const auto& behaviour : _screenAnimatorBehaviours) behaviour->OnStateExitEvent.RemoveAll(this);
}

}  // namespace knockabout
