/*
 * Lets a scene object choose, as a combination of flags, the popup states that keep it active.
 */
#include "metagame/chests/chest_popup_element_common.h"

#include "engine/fields/fields.h"

namespace knockabout {

void ChestPopupElementCommon::Describe(Fields<ChestPopupElementCommon>& fields) {
    fields.Add("activeState", &ChestPopupElementCommon::_activeState);
}

}  // namespace knockabout
