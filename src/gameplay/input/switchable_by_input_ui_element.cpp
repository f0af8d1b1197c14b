/*
 * Hides an object on pointer down and shows it again a set delay after pointer up. Show and Hide
 * attach and detach the handlers, and a single timer holds the pending return.
 */
#include "gameplay/input/switchable_by_input_ui_element.h"

#include "engine/fields/fields.h"
#include "gameplay/input/common_input_reader.h"

namespace knockabout {

void SwitchableByInputUiElement::Describe(Fields<SwitchableByInputUiElement>& fields) {
    fields.Add("rootObject", &SwitchableByInputUiElement::_rootObject).Required();
    fields.Add("delayToShow", &SwitchableByInputUiElement::_delayToShow).AtLeast(0);  // Game seconds.
    fields.Add("inputReader", &SwitchableByInputUiElement::_inputReader).Required();
    fields.Add("shouldShowOnDefault", &SwitchableByInputUiElement::_shouldShowOnDefault);
}

void SwitchableByInputUiElement::Show() {
    _inputReader->Initialize();
    _inputReader->OnPointerDownEvent.Add(this, &SwitchableByInputUiElement::OnPointerDown);
    _inputReader->OnPointerUpEvent.Add(this, &SwitchableByInputUiElement::OnPointerUp);
    SwitchActivity(_shouldShowOnDefault);
}

void SwitchableByInputUiElement::Hide() {
    _inputReader->OnPointerDownEvent.RemoveAll(this);
    _inputReader->OnPointerUpEvent.RemoveAll(this);
    _inputReader->Dispose();
    // A running timer would otherwise show the object after Hide.
    StopAll();
}

void SwitchableByInputUiElement::StopAll() {
    // There is no timer before the first release.
    if (_delayTimer) _delayTimer->Stop();
}

void SwitchableByInputUiElement::OnPointerDown(Vector2 /*position*/) {
    StopAll();
    SwitchActivity(false);
}

void SwitchableByInputUiElement::OnPointerUp() {
    // Each release starts the full wait again: with a delay of 2, releases at 10 and 11 bring the
    // object back at 13.
    StopAll();
    _delayTimer = std::make_unique<Timer>(_delayToShow);
    _delayTimer->OnComplete.Add(this, [this] { SwitchActivity(true); });
    _delayTimer->Start();
}

}  // namespace knockabout
