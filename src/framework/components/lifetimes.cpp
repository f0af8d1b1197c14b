/*
 * Two small components that decide how long an object lives: one schedules its destruction, the
 * other registers it to outlast scene loads.
 */
#include "framework/components/lifetimes.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/scene/scene.h"

namespace knockabout {

void AutoDestroyObject::Describe(Fields<AutoDestroyObject>& fields) {
    fields.Add("destroyTime", &AutoDestroyObject::_destroyTime).AtLeast(0);  // Seconds of game time.
}

void PersistentSceneObject::OnCreate() {
    App().GetScene().KeepAcrossLoads(Owner());
}

}  // namespace knockabout
