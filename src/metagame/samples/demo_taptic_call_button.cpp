#include "metagame/samples/demo_taptic_call_button.h"

#include "engine/core/enums.h"
#include "engine/fields/fields.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace knockabout {

void DemoTapticCallButton::Describe(Fields<DemoTapticCallButton>& fields) {
    fields.Inherit<TapticButton>();
    fields.Add("tapticNameText", &DemoTapticCallButton::_tapticNameText).Required();
}

void DemoTapticCallButton::Create() {
    TapticButton::Create();
    // The table names each feedback as "haptic." and its name in lower case.
    _tapticNameText->SetText(Localized("haptic." + ToLower(std::string(EnumName(ImpactFeedbackType())))));
}

}  // namespace knockabout
