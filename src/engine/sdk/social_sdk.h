#pragma once

#include "engine/core/callback.h"

namespace knockabout {

/// What the game needs from a social network.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// `onComplete` runs whether or not it worked.
    virtual void Initialize(Callback onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace knockabout
