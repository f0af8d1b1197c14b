#pragma once

#include "engine/core/ref.h"

namespace knockabout {

class ISkinReward;

/// The part of a show info in which a screen's components find the skin that wins fill.
struct IUiProgressSkinInfo {
    virtual ~IUiProgressSkinInfo() = default;

    /// None when all are won.
    Ref<ISkinReward> Reward;
};

}  // namespace knockabout
