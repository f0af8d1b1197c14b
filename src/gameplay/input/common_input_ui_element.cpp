/*
 * Places a stick's knob on its base from a direction and a magnitude.
 */
#include "gameplay/input/common_input_ui_element.h"

#include "engine/fields/fields.h"
#include "engine/ui/image.h"

namespace knockabout {

void CommonInputUiElement::Describe(Fields<CommonInputUiElement>& fields) {
    fields.Add("stick", &CommonInputUiElement::_stick).Required();
    fields.Add("backgroundImage", &CommonInputUiElement::_backgroundImage).Required();
}

void CommonInputUiElement::SetDirection(Vector2 direction, float magnitude) {
    const float rim = _backgroundImage->GetRectTransform().Width() / 2;
    // The limit holds for a unit direction: on a base 200 wide, a magnitude of 150 puts the knob
    // 100 out.
    _stick->SetLocalPosition({direction * glm::clamp(magnitude, 0.0f, rim), 0});
}

}  // namespace knockabout
