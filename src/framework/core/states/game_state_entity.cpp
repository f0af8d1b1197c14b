/*
 * Switches the camera rig to a state's preset and target, and later gives back the former target
 * but not the former preset.
 */
#include "framework/core/states/game_state_entity.h"

#include <utility>

#include "framework/core/states/game_container.h"
#include "gameplay/camera/camera_controller.h"

namespace knockabout {

void StateEntityCamera::Apply(const std::string& type, SceneObject* point, std::optional<Ref<SceneObject>>& prevPoint) {
    CameraController* rig = GameContainer::Instance().GetCameraController();
    if (!rig) return;
    const CameraInfo* preset = rig->CurrentCameraInfo();
    if (!type.empty() && (!preset || preset->Type != type)) rig->SetNewCameraInfo(type);
    if (!point) return;
    // Holds a value even if the rig had no target, so Restore then clears the target again.
    prevPoint = rig->CurrentTarget();
    rig->SetCurrentTarget(point);
}

void StateEntityCamera::Restore(std::optional<Ref<SceneObject>>& prevPoint) {
    if (!prevPoint) return;
    // Emptied before the rig is looked up, so the target is forgotten even without a rig.
    const Ref<SceneObject> target = *std::exchange(prevPoint, std::nullopt);
    if (CameraController* rig = GameContainer::Instance().GetCameraController()) rig->SetCurrentTarget(target);
}

}  // namespace knockabout
