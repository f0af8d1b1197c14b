/*
 * Casts a ray from the world camera through the first touch and presses the conveyor element it
 * meets. `OnFrame` presses on the frame in which a touch begins and remembers the element. The
 * release goes out through `SendUpEvents`, when the touch lifts or when `Dispose` turns tracking
 * off. `ElementAt` obeys the same switch, so it finds nothing while tracking is off.
 */
#include "metagame/factory/panel/clickable_buttons_controller.h"

#include <utility>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "metagame/factory/panel/panel_item_element.h"

namespace knockabout {

void ClickableButtonsController::Describe(Fields<ClickableButtonsController>& fields) {
    fields.Add("rayDistance", &ClickableButtonsController::_rayDistance).Above(0);  // Metres from the camera.
    fields.Add("clickableLayers", &ClickableButtonsController::_clickableLayers);
}

PanelItemElement* ClickableButtonsController::ElementAt(Vector2 screenPoint) const {
    const Camera* camera = App().Rendering().WorldCamera();
    if (!_canTrackClick || !camera || App().Ui().HitTest(screenPoint)) return nullptr;

    const auto hit = App().Physics().Raycast(camera->ScreenPointToRay(screenPoint), _rayDistance, _clickableLayers);
    PanelItemElement* element = hit ? hit->HitCollider->GetComponent<PanelItemElement>() : nullptr;
    return element && element->ShouldTrackClick() ? element : nullptr;
}

void ClickableButtonsController::Dispose() {
    _canTrackClick = false;
    SendUpEvents();
}

void ClickableButtonsController::SendUpEvents() {
    // The list is emptied before the calls, so a remembered press gets one `ButtonUp` even if a
    // call leads back here.
    for (PanelItemElement* element : std::exchange(_pressedButtons, {})) {
        if (element) element->ButtonUp();
    }
}

void ClickableButtonsController::OnFrame() {
    if (!_canTrackClick || App().Input().Touches().empty()) return;

    const Touch touch = App().Input().Touches().front();
    if (touch.IsLifted()) return SendUpEvents();
    if (PanelItemElement* element = touch.Phase == TouchPhase::Began ? ElementAt(touch.Position) : nullptr) {
        element->ButtonDown();
        // Remembered only after `ButtonDown`, because the press can make the panel call `Dispose`
        // on this controller. Were the element already listed, its `ButtonUp` would follow at once
        // and replace the press animation.
        _pressedButtons.push_back(element);
    }
}

}  // namespace knockabout
