#include "metagame/samples/demo_taptic_call_button.h"

#include "engine/core/enums.h"
#include "engine/fields/fields.h"
#include "engine/ui/text.h"

namespace knockabout {

void DemoTapticCallButton::Describe(Fields<DemoTapticCallButton>& fields) {
    fields.Inherit<TapticButton>();
    fields.Add("tapticNameText", &DemoTapticCallButton::_tapticNameText).Required();
}

void DemoTapticCallButton::Create() {
    TapticButton::Create();
    _tapticNameText->SetText(EnumName(ImpactFeedbackType()));
}

}  // namespace knockabout
