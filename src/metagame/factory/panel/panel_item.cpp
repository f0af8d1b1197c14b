/*
 * Gives a row its feedback and relays its elements' events to the panel. `Setup` has to come
 * before `Activate` or a pick, since both use `_info` without a check. Elements are wired by
 * `RegisterElement` and let go by `Dispose`, which a pick sets off through the panel.
 */
#include "metagame/factory/panel/panel_item.h"

#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/taptic_manager.h"
#include "metagame/factory/panel/panel_item_element.h"

namespace knockabout {

void PanelItem::Describe(Fields<PanelItem>& fields) {
    fields.Add("activateSwitcher", &PanelItem::_activateSwitcher);
    fields.Add("selectImpact", &PanelItem::_selectImpact);
    fields.Add("activateImpact", &PanelItem::_activateImpact);
    fields.Add("selectSound", &PanelItem::_selectSound).Required();
    fields.Add("activateSound", &PanelItem::_activateSound).Required();
}

void PanelItem::Setup(FactoryPanelItemSetupInfoBase& info) {
    _info = &info;
    _activateSwitcher.SwitchActivity(false, false);
}

void PanelItem::Dispose() {
    // Passes false because erasing from `_elements` here would break the loop over it; the list is
    // cleared afterwards.
    for (const auto& element : _elements) UnRegisterElement(*element, false);
    _elements.clear();
}

void PanelItem::Activate() {
    TapticManager::Instance().Impact(_activateImpact);
    SoundManager::Instance().PlaySfx(_activateSound);
    _activateSwitcher.SwitchActivity(true, false);
    // Raised after the row has been switched on, so listeners meet it in its active state.
    OnPanelActivated.Raise(*_info);
}

void PanelItem::RegisterElement(PanelItemElement& element) {
    element.OnSelected.Add(this, &PanelItem::ElementOnSelected);
    element.OnPreSelect.Add(this, &PanelItem::ElementOnPreSelect);
    element.OnFinishSelect.Add(this, &PanelItem::ElementOnFinishSelect);
    element.Initialize();
    _elements.push_back(&element);
}

void PanelItem::UnRegisterElement(PanelItemElement& element, bool shouldRemove) {
    element.OnSelected.RemoveAll(this);
    element.OnPreSelect.RemoveAll(this);
    element.OnFinishSelect.RemoveAll(this);
    element.Dispose();
    if (shouldRemove) std::erase(_elements, &element);
}

void PanelItem::ElementOnSelected(PanelItemElement& element) {
    _info->Select();
    TapticManager::Instance().Impact(_selectImpact);
    SoundManager::Instance().PlaySfx(_selectSound);
    // The panel answers by disposing this row, so once this returns `_elements` is empty and the
    // element no longer reports here. `_info` stays set, for the panel still calls `Attach` on it
    // later.
    OnSelected.Raise(*this, element);
}

}  // namespace knockabout
