/*
 * Registers the group's fade and its two touch switches as fields, with alpha bounded to 0 to 1.
 */
#include "engine/ui/canvas_group.h"

#include "engine/fields/fields.h"

namespace knockabout {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha).Between(0, 1);
    fields.Add("interactable", &CanvasGroup::_isInteractable);
    fields.Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

}  // namespace knockabout
