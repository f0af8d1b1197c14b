#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/haptics/taptic_invoker.h"

namespace knockabout {

/// Plays impacts on the device's vibrator, with amplitudes where the system is new enough to have them.
class AndroidTapticInvoker final : public TapticInvokerBase {
public:
    /// Milliseconds, alternating between rest and pulse and starting with a rest.
    using Pattern = std::vector<std::int64_t>;

    bool IsSupported() const override { return true; }
    void Impact(ImpactFeedback feedback) override;

    /// The system's API level; 0 when its description does not tell.
    int SdkVersion();

    /// Amplitudes run from 0 to 255. `repeat` is the index to go back to at the end, or -1.
    void Vibrate(std::int64_t milliseconds);
    void Vibrate(std::int64_t milliseconds, int amplitude);
    void Vibrate(Pattern pattern, int repeat);
    void Vibrate(Pattern pattern, std::vector<int> amplitudes, int repeat);

private:
    std::optional<int> _sdkVersion;
};

}  // namespace knockabout
