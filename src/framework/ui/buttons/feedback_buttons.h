#pragma once

#include <string>
#include <vector>

#include "framework/haptics/impact_feedback.h"
#include "framework/ui/buttons/button_base.h"

namespace knockabout {

/// Plays one of its sounds on every tap.
class SoundButton final : public ButtonBase {
public:
    static void Describe(Fields<SoundButton>& fields);

    void Click() override;

private:
    std::vector<std::string> _clickSounds;
};

/// Buzzes on every tap.
class TapticButton : public ButtonBase {
public:
    static void Describe(Fields<TapticButton>& fields);

    ImpactFeedback ImpactFeedbackType() const { return _impactFeedbackType; }

    void Click() override;

private:
    ImpactFeedback _impactFeedbackType = ImpactFeedback::Medium;
};

}  // namespace knockabout
