/*
 * Lets a pulse through when the cached switch is on and the invoker supports the device. Until
 * Initialize runs, the switch is off, which keeps Impact and Vibrate away from the invoker that is
 * still null. Loops are chains of delayed steps, with the handle of the next step kept by kind of
 * impact.
 */
#include "framework/haptics/taptic_manager.h"

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/storage/save_store.h"
#include "framework/core/time/delay_manager.h"
#include "framework/haptics/android_taptic_invoker.h"

namespace knockabout {
namespace {

constexpr std::string_view TapticEnabledKey = "is_taptic_enabled";

}  // namespace

void TapticManager::Initialize() {
    _currentInvoker = std::make_unique<AndroidTapticInvoker>();
    _isTapticEnabled = IsTapticEnabled();
}

void TapticManager::Impact(ImpactFeedback feedback) {
    if (CanPlayTaptic()) _currentInvoker->Impact(feedback);
}

void TapticManager::Vibrate() {
    if (CanPlayTaptic()) App().GetDevice().GetVibrator().VibrateDefault();
}

// The old chain has to end first. Its handle is about to be overwritten, and two chains of one
// kind would then run with a single handle between them.
void TapticManager::StartImpactLoop(const LoopImpactInfo& info) {
    StopImpactLoop(info);
    RunLoopStep(info);
}

void TapticManager::StopImpactLoop(const LoopImpactInfo& info) {
    if (const auto loop = _loopImpacts.extract(info.ImpactFeedback))
        DelayManager::Instance().StopExecuter(loop.mapped());
}

bool TapticManager::IsTapticEnabled() const {
    return App().Saves().Load(TapticEnabledKey, true);
}

void TapticManager::SetIsTapticEnabled(bool isEnabled) {
    App().Saves().Save(TapticEnabledKey, isEnabled);
}

void TapticManager::SwitchTapticAvailability() {
    SetIsTapticEnabled(!_isTapticEnabled);
    _isTapticEnabled = IsTapticEnabled();
}

// The next step is scheduled even if the switch has muted this pulse, so a loop becomes felt again
// once the switch is back on.
void TapticManager::RunLoopStep(const LoopImpactInfo& info) {
    Impact(info.ImpactFeedback);
    _loopImpacts[info.ImpactFeedback] =
        DelayManager::Instance().ExecuteInTime(this, info.Delay, [this, info] { RunLoopStep(info); });
}

}  // namespace knockabout
