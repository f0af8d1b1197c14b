#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "gameplay/camera/camera_controller.h"

namespace knockabout {

void RegisterGameplayTypes(TypeRegistry& types) {
    // By name.
    types.Add<CameraController>();
}

}  // namespace knockabout
