/*
 * Turns two event-bus keys into calls on a camera controller: one applies the configured camera
 * type, the other shakes the camera. The keys are subscribed on creation, and the handler compares
 * each incoming key with the same two fields.
 */
#include "metagame/samples/camera_test_controller.h"

#include "engine/fields/fields.h"
#include "framework/core/events/events_manager.h"
#include "gameplay/camera/camera_controller.h"

namespace knockabout {

void CameraTestController::Describe(Fields<CameraTestController>& fields) {
    fields.Add("controller", &CameraTestController::_controller).Required();
    fields.Add("cameraType", &CameraTestController::_cameraType);
    // What a button's ButtonClickListener sends.
    fields.Add("refreshKey", &CameraTestController::_refreshKey);
    fields.Add("shakeKey", &CameraTestController::_shakeKey);
}

void CameraTestController::Refresh() {
    _controller->SetNewCameraInfo(_cameraType);
}

void CameraTestController::Shake() {
    _controller->Shake();
}

void CameraTestController::OnCreate() {
    for (const std::string& key : {_refreshKey, _shakeKey}) {
        // An empty key leaves its action without a trigger; the other one still works.
        if (!key.empty()) EventsManager::Instance().Subscribe(key, this);
    }
}

void CameraTestController::OnEvent(const std::string& eventKey, const EventParameters& /*pars*/) {
    if (eventKey == _refreshKey) Refresh();
    // Not an else branch: a key set in both fields changes the camera first and then shakes it.
    if (eventKey == _shakeKey) Shake();
}

}  // namespace knockabout
