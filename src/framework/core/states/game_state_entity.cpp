#include "framework/core/states/game_state_entity.h"

#include "framework/core/states/game_container.h"
#include "gameplay/camera/camera_controller.h"

namespace knockabout {

void StateEntityCamera::Apply(const std::string& type, SceneObject* point, Ref<SceneObject>& prevPoint) {
    CameraController* rig = GameContainer::Instance().GetCameraController();
    if (!rig) return;
    const CameraInfo* preset = rig->CurrentCameraInfo();
    if (!type.empty() && (!preset || preset->Type != type)) rig->SetNewCameraInfo(type);
    if (!point) return;
    prevPoint = rig->CurrentTarget();
    rig->SetCurrentTarget(point);
}

void StateEntityCamera::Restore(SceneObject* prevPoint) {
    if (CameraController* rig = GameContainer::Instance().GetCameraController()) rig->SetCurrentTarget(prevPoint);
}

}  // namespace knockabout
