/*
 * Runs the row with the Play button: it registers its single element, triggers the panel's
 * animation on arrival and calls `PlayCallback` once the button is pressed.
 */
#include "metagame/factory/panel/play_panel_item.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "metagame/factory/panel/panel_item_element.h"

namespace knockabout {

void PlayPanelItem::Describe(Fields<PlayPanelItem>& fields) {
    fields.Inherit<PanelItem>();
    fields.Add("panelAnimator", &PlayPanelItem::_panelAnimator).Required();
    fields.Add("panelItemElement", &PlayPanelItem::_panelItemElement).Required();
}

void PlayPanelItem::Setup(FactoryPanelItemSetupInfoBase& info) {
    PanelItem::Setup(info);
    // Null for a row described by another type; a press then does only what the base row does.
    _setupInfo = dynamic_cast<PlayFactoryPanelItemSetupInfo*>(&info);
}

void PlayPanelItem::Initialize() {
    RegisterElement(*_panelItemElement);
}

void PlayPanelItem::Activate() {
    PanelItem::Activate();
    _panelAnimator->SetTrigger(ActivateTriggerName);
}

void PlayPanelItem::ElementOnSelected(PanelItemElement& element) {
    PanelItem::ElementOnSelected(element);
    // Comes after the base call, so the panel has already counted the row as passed and raised
    // `OnItemSelected`.
    if (_setupInfo) Invoke(_setupInfo->PlayCallback);
}

}  // namespace knockabout
