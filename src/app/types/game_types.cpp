#include "app/types/game_types.h"

namespace knockabout {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterFrameworkTypes(types);
    RegisterInterfaceTypes(types);
    RegisterServicesTypes(types);
    RegisterFighterTypes(types);
    RegisterGameplayTypes(types);
    RegisterDailyTypes(types);
    RegisterMetagameTypes(types);
    RegisterRewardTypes(types);
    RegisterShopTypes(types);
    RegisterDebugMenuTypes(types);
    RegisterChestTypes(types);
    RegisterSamplesTypes(types);
}

}  // namespace knockabout
