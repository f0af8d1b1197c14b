/*
 * Holds one open flag for the settings strip and sends each change of it through SetIsOpen. The
 * toggle passes the opposite of the flag, the show of the screen passes the flag as it stands, and
 * the hide passes false. The screen makes these calls through IScreenComponent, after Create and
 * Initialize.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class Image;
class SwitchableUiImage;

/// The gear and the strip that unrolls from it, with the switches for music, effects and haptics. It closes with its
/// screen.
class AnimatedSettingsComponent final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<AnimatedSettingsComponent>& fields);

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool isOpen);
    void SwitchSettingsAvailability() { SetIsOpen(!_isOpen); }

    void Create() override;
    void Initialize(const ScreenBaseShowInfo& info) override;
    // Repeats the state already held, so the show does not decide by itself whether the strip is
    // open.
    void Show() override { SetIsOpen(_isOpen); }
    void Hide() override { SetIsOpen(false); }

private:
    void Jump(float target);
    Routine Animate(float target);

    Ref<SceneObject> _buttonsRoot;
    std::vector<Ref<SwitchableUiImage>> _settingsButtons;
    Ref<SwitchableUiImage> _trackButton;
    Ref<SwitchableUiImage> _sfxButton;
    Ref<SwitchableUiImage> _tapticButton;
    std::vector<Ref<SwitchableUiImage>> _animatedShowButtons;
    Ref<Image> _background;
    float _scalingDuration = 0;
    float _delayBetweenShowButtons = 0;
    Curve _openCurve;

    bool _isOpen = false;
    bool _isCreated = false;
    RoutineHandle _animation;
    std::vector<Tween> _tweens;
};

}  // namespace knockabout
