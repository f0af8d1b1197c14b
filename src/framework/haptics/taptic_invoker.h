#pragma once

#include "framework/haptics/impact_feedback.h"

namespace knockabout {

/// Turns a kind of impact into what one family of devices can feel like.
class TapticInvokerBase {
public:
    virtual ~TapticInvokerBase() = default;

    virtual bool IsSupported() const = 0;
    virtual void Impact(ImpactFeedback feedback) = 0;
};

/// For a device without a vibrator.
class DummyTapticInvoker final : public TapticInvokerBase {
public:
    bool IsSupported() const override { return false; }
    void Impact(ImpactFeedback) override {}
};

}  // namespace knockabout
