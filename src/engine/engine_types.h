#pragma once

namespace knockabout {

class TypeRegistry;

/// The engine's own components and assets.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace knockabout
