/*
 * Adds a sound or a haptic pulse to the tap handling of ButtonBase, whose Show and Hide decide
 * when taps arrive.
 */
#include "framework/ui/buttons/feedback_buttons.h"

#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/utils/list_utills.h"
#include "framework/haptics/taptic_manager.h"

namespace knockabout {

void SoundButton::Describe(Fields<SoundButton>& fields) {
    // Brings in the base's button field, without which there would be nothing to listen to.
    fields.Inherit<ButtonBase>();
    fields.Add("clickSounds", &SoundButton::_clickSounds);
}

void SoundButton::Click() {
    ButtonBase::Click();
    // A random pick needs at least one sound; an empty list means a silent button.
    if (!_clickSounds.empty()) SoundManager::Instance().PlaySfx(ListUtills::GetRandomElement(_clickSounds));
}

void TapticButton::Describe(Fields<TapticButton>& fields) {
    fields.Inherit<ButtonBase>();
    fields.Add("impactFeedbackType", &TapticButton::_impactFeedbackType);
}

void TapticButton::Click() {
    ButtonBase::Click();
    TapticManager::Instance().Impact(_impactFeedbackType);
}

}  // namespace knockabout
