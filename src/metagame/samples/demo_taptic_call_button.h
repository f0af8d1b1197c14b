#pragma once

#include "framework/ui/buttons/feedback_buttons.h"

namespace knockabout {

class Text;

/// A buzzing button that is labelled with its kind of buzz.
class DemoTapticCallButton final : public TapticButton {
public:
    static void Describe(Fields<DemoTapticCallButton>& fields);

    void Create() override;

private:
    Ref<Text> _tapticNameText;
};

}  // namespace knockabout
