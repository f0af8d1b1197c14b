/*
 * Registers the badge's switcher as a field, without requiring it to be set.
 */
#include "metagame/shop/buttons/skin_notification_ui_element.h"

#include "engine/fields/fields.h"

namespace knockabout {

void SkinNotificationUiElement::Describe(Fields<SkinNotificationUiElement>& fields) {
    fields.Add("notificationSwitcher", &SkinNotificationUiElement::_notificationSwitcher);
}

}  // namespace knockabout
