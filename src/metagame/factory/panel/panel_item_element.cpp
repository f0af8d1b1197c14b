/*
 * Turns a press into a selection and plays the button's animation beside it. `ButtonDown` raises
 * `OnPreSelect`, then `SelectButton` raises `OnFinishSelect` and `OnSelected`. The `_isDown` and
 * `_isUp` flags govern only the animation, and `ButtonUpEvent` clears them for the next press.
 */
#include "metagame/factory/panel/panel_item_element.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "framework/ui/buttons/button_listeners.h"
#include "metagame/skins/skin_reward_interface.h"

namespace knockabout {

void PanelItemElement::Describe(Fields<PanelItemElement>& fields) {
    fields.Add("upEventHandler", &PanelItemElement::_upEventHandler);
    fields.Add("animator", &PanelItemElement::_animator);
}

void PanelItemElement::SetReward(IFactoryReward* reward) {
    _reward = reward;
}

void PanelItemElement::Initialize() {
    _shouldTrackClick = true;
    if (_upEventHandler) _upEventHandler->ButtonUpEvent.Add(this, &PanelItemElement::UpEventHandlerOnButtonUpEvent);
}

void PanelItemElement::Dispose() {
    _shouldTrackClick = false;
    if (_upEventHandler) _upEventHandler->ButtonUpEvent.RemoveAll(this);
}

void PanelItemElement::ButtonDown() {
    if (!_isDown && _animator) {
        _isDown = true;
        ResetButtonAnimator();
        _animator->SetTrigger(Down);
    }
    OnPreSelect.Raise();
    SelectButton();
}

void PanelItemElement::ButtonUp() {
    // Plays once for an animated press. It does not ask `_shouldTrackClick`, so a picked element
    // still rises after its row is disposed.
    if (!_isDown || _isUp || !_animator) return;
    _isUp = true;
    ResetButtonAnimator();
    _animator->SetTrigger(Up);
}

void PanelItemElement::SelectButton() {
    // Comes first because handling `OnSelected` removes the row's handlers, after which
    // `OnFinishSelect` would no longer reach it.
    FinishSelect();
    OnSelected.Raise(*this);
}

void PanelItemElement::ResetButtonAnimator() {
    _animator->ResetTrigger(Up);
    _animator->ResetTrigger(Down);
}

void PanelItemElement::UpEventHandlerOnButtonUpEvent() {
    _isDown = false;
    _isUp = false;
}

}  // namespace knockabout
