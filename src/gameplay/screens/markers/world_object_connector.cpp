/*
 * Binds a connector's level and type to named fields, the type being what the interface looks
 * connectors up by.
 */
#include "gameplay/screens/markers/world_object_connector.h"

#include "engine/fields/fields.h"
#include "gameplay/levels/common_level.h"

namespace knockabout {

void WorldObjectConnector::Describe(Fields<WorldObjectConnector>& fields) {
    fields.Add("level", &WorldObjectConnector::_level);
    fields.Add("type", &WorldObjectConnector::_type);
}

}  // namespace knockabout
