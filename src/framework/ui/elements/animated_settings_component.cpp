/*
 * Opens and closes a panel of settings buttons and ties the sound, effects and haptics buttons to
 * their managers. SetIsOpen stops what is under way, then either animates or jumps to the end
 * state. The routine and its tweens are held separately, since stopping the one does not by itself
 * stop the others. Create has to come first, because until then changes are made without
 * animation.
 */
#include "framework/ui/elements/animated_settings_component.h"

#include "engine/fields/fields.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/taptic_manager.h"
#include "framework/ui/switchable/switchable_ui_image.h"
#include "framework/ui/ui_tweens.h"

namespace knockabout {

void AnimatedSettingsComponent::Describe(Fields<AnimatedSettingsComponent>& fields) {
    fields.Add("buttonsRoot", &AnimatedSettingsComponent::_buttonsRoot).Required();
    fields.Add("settingsButtons", &AnimatedSettingsComponent::_settingsButtons).Required();
    fields.Add("trackButton", &AnimatedSettingsComponent::_trackButton).Required();
    fields.Add("sfxButton", &AnimatedSettingsComponent::_sfxButton).Required();
    fields.Add("tapticButton", &AnimatedSettingsComponent::_tapticButton).Required();
    fields.Add("animatedShowButtons", &AnimatedSettingsComponent::_animatedShowButtons);
    fields.Add("background", &AnimatedSettingsComponent::_background).Required();
    // Game seconds.
    fields.Add("scalingDuration", &AnimatedSettingsComponent::_scalingDuration).AtLeast(0);
    fields.Add("delayBetweenShowButtons", &AnimatedSettingsComponent::_delayBetweenShowButtons).AtLeast(0);
    fields.Add("openCurve", &AnimatedSettingsComponent::_openCurve);
}

// The order matters: with the flag still unset, SetIsOpen jumps to the closed state instead of
// playing a closing animation.
void AnimatedSettingsComponent::Create() {
    SetIsOpen(false);
    _isCreated = true;
}

void AnimatedSettingsComponent::Initialize(const ScreenBaseShowInfo& /*info*/) {
    _trackButton->Initialize([] { SoundManager::Instance().SwitchTracksAvailability(); },
                             [] { return SoundManager::Instance().IsAudioEnabled(); });
    _sfxButton->Initialize([] { SoundManager::Instance().SwitchSfxAvailability(); },
                           [] { return SoundManager::Instance().IsSfxEnabled(); });
    _tapticButton->Initialize([] { TapticManager::Instance().SwitchTapticAvailability(); },
                              [] { return TapticManager::Instance().IsTapticEnabled(); });
    // All of these buttons toggle the same panel and read the same flag.
    for (const auto& button : _settingsButtons)
        button->Initialize([this] { SwitchSettingsAvailability(); }, [this] { return _isOpen; });
}

void AnimatedSettingsComponent::SetIsOpen(bool isOpen) {
    _isOpen = isOpen;
    // A second tap takes over from wherever the first one has got to.
    _animation.Stop();
    // The exchange leaves the member empty, ready for the tweens of the next animation.
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();

    const float target = isOpen ? 1 : 0;
    // A component that is not created or not active gets its end state at once, with no routine
    // started.
    if (_isCreated && IsActiveAndEnabled()) {
        _animation = StartRoutine(Animate(target));
    } else {
        Jump(target);
    }
}

void AnimatedSettingsComponent::Jump(float target) {
    _buttonsRoot->SetActive(_isOpen);
    _background->SetFillAmount(target);
    for (const auto& button : _animatedShowButtons) button->Owner().SetLocalScale(Vector3(target));
}

Routine AnimatedSettingsComponent::Animate(float target) {
    // Needed for opening, since the root was deactivated when the panel closed. The scales start
    // from their current values, so a reversed animation goes on without a jump.
    _buttonsRoot->SetActive(true);
    _tweens.push_back(TweenFill(*_background, target, _scalingDuration).SetEase(_openCurve));
    for (const auto& button : _animatedShowButtons) {
        _tweens.push_back(TweenScale(button->Owner(), Vector3(target), _scalingDuration).SetEase(_openCurve));
        // With three buttons and a delay of 0.1, they start growing at 0, 0.1 and 0.2 seconds.
        // When closing there is no wait, so they shrink together.
        if (_isOpen && _delayBetweenShowButtons > 0) co_await Seconds{_delayBetweenShowButtons};
    }
    if (_isOpen) co_return;
    // The root stays active until the shrinking is over, or the buttons would vanish at once.
    // Opening again during this wait stops the routine, so the root is not switched off under the
    // reopened panel.
    co_await Seconds{_scalingDuration};
    _buttonsRoot->SetActive(false);
}

}  // namespace knockabout
