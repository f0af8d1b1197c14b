/*
 * Adds one to the router's count when enabled and takes it off when disabled, so several may
 * overlap.
 */
#include "engine/ui/pointer/pointer_dispatcher.h"

#include "engine/application.h"
#include "engine/ui/pointer/pointer_router.h"

namespace knockabout {

void PointerDispatcher::OnEnable() {
    App().Ui().Pointer().CountDispatcher(1);
}

void PointerDispatcher::OnDisable() {
    App().Ui().Pointer().CountDispatcher(-1);
}

}  // namespace knockabout
