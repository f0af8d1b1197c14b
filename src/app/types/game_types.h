#pragma once

namespace knockabout {

class TypeRegistry;

/// Every component, asset and record type of the game that content may name.
void RegisterGameTypes(TypeRegistry& types);

// One file for each layer.
void RegisterFrameworkTypes(TypeRegistry& types);
void RegisterInterfaceTypes(TypeRegistry& types);
void RegisterServicesTypes(TypeRegistry& types);
void RegisterFighterTypes(TypeRegistry& types);
void RegisterGameplayTypes(TypeRegistry& types);
void RegisterDailyTypes(TypeRegistry& types);
void RegisterMetagameTypes(TypeRegistry& types);
void RegisterRewardTypes(TypeRegistry& types);
void RegisterShopTypes(TypeRegistry& types);
void RegisterDebugMenuTypes(TypeRegistry& types);
void RegisterChestTypes(TypeRegistry& types);
void RegisterSamplesTypes(TypeRegistry& types);

}  // namespace knockabout
