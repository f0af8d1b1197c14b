#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// Touches reach the interface only while one of these is active and enabled.
class PointerDispatcher final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace knockabout
