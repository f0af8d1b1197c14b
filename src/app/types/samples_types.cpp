#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/samples/monetization_controller.h"
#include "metagame/samples/monetization_ui_screen.h"

namespace knockabout {

void RegisterSamplesTypes(TypeRegistry& types) {
    // By name.
    types.Add<MonetizationController>();
    types.Add<MonetizationUiScreen>();
}

}  // namespace knockabout
