/*
 * Describes the title and the template of a row, of which only the template is required;
 * `PlayerCharacterVisual` is not among the fields.
 */
#include "metagame/factory/panel/panel_item_setup_info.h"

#include "engine/fields/fields.h"
#include "metagame/factory/panel/panel_item.h"

namespace knockabout {

void FactoryPanelItemSetupInfoBase::Describe(Fields<FactoryPanelItemSetupInfoBase>& fields) {
    fields.Add("name", &FactoryPanelItemSetupInfoBase::Name);  // The title that is typed out.
    fields.Add("itemTemplate", &FactoryPanelItemSetupInfoBase::ItemTemplate).Required();
}

}  // namespace knockabout
