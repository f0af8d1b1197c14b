/*
 * Turns the device's safe area into an inset per axis, as a share of the screen, and clamps
 * anchors to the band that is left. Anchors already inside it stay put.
 */
#include "framework/ui/widgets/safe_area.h"

#include "engine/device/device.h"
#include "engine/fields/fields.h"

namespace knockabout {

Rect SafeAreaManager::SafeArea() const {
    const ScreenArea area = App().GetDevice().GetSafeArea(_screenSize);
    return {area.Position, area.Size};
}

void SafeAreaManager::HandleArea(RectTransform& rect, SafeAreaType type) const {
    const Rect area = SafeArea();
    // On a 1000 by 2000 screen with a safe area from y 100 to 1960, the insets are 100 and 40; the
    // larger gives 0.05.
    Vector2 inset = glm::max(area.Position, _screenSize - area.Max()) / _screenSize;
    if (type == SafeAreaType::Vertical) inset.x = 0;
    if (type == SafeAreaType::Horizontal) inset.y = 0;
    rect.SetAnchorMin(glm::clamp(rect.AnchorMin(), inset, 1.0f - inset));
    rect.SetAnchorMax(glm::clamp(rect.AnchorMax(), inset, 1.0f - inset));
}

void SafeAreaController::Describe(Fields<SafeAreaController>& fields) {
    fields.Add("safeAreaType", &SafeAreaController::_safeAreaType);
}

}  // namespace knockabout
