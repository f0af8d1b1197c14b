/*
 * Registers the colour and the touch flag, which `Image::Describe` takes over through `Inherit`.
 */
#include "engine/ui/graphic.h"

#include "engine/fields/fields.h"

namespace knockabout {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::_color);
    fields.Add("raycastTarget", &Graphic::_isRaycastTarget);
}

}  // namespace knockabout
