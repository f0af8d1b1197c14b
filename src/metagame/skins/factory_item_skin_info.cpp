/*
 * Adds the conveyor template and attached objects to the fields that a renderer skin already has.
 */
#include "metagame/skins/factory_item_skin_info.h"

#include "engine/fields/fields.h"
#include "metagame/factory/panel/reward_panel_item_element.h"

namespace knockabout {

void FactoryItemSkinInfo::Describe(Fields<FactoryItemSkinInfo>& fields) {
    fields.Inherit<RendererSkinInfo>();
    // Not required here; FactoryInventory::ValidateLists refuses listed parts that lack it.
    fields.Add("panelItemTemplate", &FactoryItemSkinInfo::PanelItemTemplate);
    fields.Add("objectSkins", &FactoryItemSkinInfo::ObjectSkins);
}

}  // namespace knockabout
