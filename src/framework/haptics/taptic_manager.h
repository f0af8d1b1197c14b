#pragma once

#include <map>
#include <memory>

#include "engine/time/routine.h"
#include "framework/core/singletons/singleton.h"
#include "framework/haptics/taptic_invoker.h"

namespace knockabout {

struct LoopImpactInfo {
    knockabout::ImpactFeedback ImpactFeedback = knockabout::ImpactFeedback::Light;
    /// Seconds of game time between pulses.
    float Delay = 0;
};

/// Plays the short pulses that go with hits, shots, coins and buttons, unless the player has switched them off.
class TapticManager final : public Singleton<TapticManager> {
public:
    void Initialize() override;

    void Impact(ImpactFeedback feedback);
    /// The platform's default vibration.
    void Vibrate();

    /// Pulses now and then at every interval. There is one loop for each kind: starting it again replaces it.
    void StartImpactLoop(const LoopImpactInfo& info);
    void StopImpactLoop(const LoopImpactInfo& info);

    /// The saved switch. Setting it only saves it; switching it also acts at once.
    bool IsTapticEnabled() const;
    void SetIsTapticEnabled(bool isEnabled);
    void SwitchTapticAvailability();
    bool CanPlayTaptic() const { return _isTapticEnabled && _currentInvoker->IsSupported(); }

private:
    void RunLoopStep(const LoopImpactInfo& info);

    std::unique_ptr<TapticInvokerBase> _currentInvoker;
    std::map<ImpactFeedback, RoutineHandle> _loopImpacts;
    bool _isTapticEnabled = false;
};

}  // namespace knockabout
