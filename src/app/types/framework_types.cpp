#include "app/types/game_types.h"

#include "engine/fields/fields.h"

namespace knockabout {

void RegisterFrameworkTypes([[maybe_unused]] TypeRegistry& types) {
    // By name.
}

}  // namespace knockabout
