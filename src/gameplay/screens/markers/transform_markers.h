#pragma once

#include "gameplay/screens/markers/world_object_connector_ui_controller.h"
#include "gameplay/screens/markers/world_object_marker.h"

namespace knockabout {

/// Makes its own object a target.
class WorldObjectConnectorTransformTarget final : public Component, public IWorldObjectConnectorTarget {
public:
    Vector3 WorldObjectPosition() const override { return Owner().Position(); }
};

// The connector, the marker and the screen's part for such targets.
class TransformWorldObjectConnector final : public WorldObjectConnectorBase<WorldObjectConnectorTransformTarget> {};

class TransformWorldObjectConnectorUiElement final
    : public WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget> {};

class TransformWorldObjectConnectorUiController
    : public WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                  TransformWorldObjectConnectorUiElement> {};

}  // namespace knockabout
