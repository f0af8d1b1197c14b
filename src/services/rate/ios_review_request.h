#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// Asks the system for its own rating dialogue, where it has one. This platform has none.
class iOSReviewRequest final : public Component {
public:
    static void Request() {}
};

}  // namespace knockabout
