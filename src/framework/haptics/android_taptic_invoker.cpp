/*
 * Turns impact kinds into vibration requests for the device. Impact picks a waveform, and the
 * Vibrate overloads end in the one that takes a pattern, amplitudes and a repeat index. That one
 * asks SdkVersion whether amplitudes may be sent, so the system description is parsed at the first
 * vibration and the level remembered.
 */
#include "framework/haptics/android_taptic_invoker.h"

#include <sstream>
#include <string>

#include "engine/application.h"
#include "engine/device/device.h"
#include "framework/haptics/android_taptic_helper.h"

namespace knockabout {
namespace {

constexpr int FirstLevelWithAmplitudes = 26;

/// The level is the three characters after the first dash, as in "... / API-29 (...)".
int ParseLevel(const std::string& operatingSystem) {
    const std::size_t dash = operatingSystem.find('-');
    if (dash == std::string::npos) return 0;
    std::istringstream text(operatingSystem.substr(dash + 1, 3));
    int level = 0;
    char surplus = 0;
    // Trailing blanks are no surplus, but another character is: "29 " gives 29, while "9 (" gives
    // 0, which counts as too old for amplitudes.
    return text >> level && !(text >> surplus) ? level : 0;
}

}  // namespace

void AndroidTapticInvoker::Impact(ImpactFeedback feedback) {
    using namespace AndroidTapticHelper;
    const auto play = [this](const Waveform& wave) { Vibrate(wave.Timings, wave.Amplitudes, Vibration::NoRepeat); };
    switch (feedback) {
        case ImpactFeedback::Light: return play(Light);
        case ImpactFeedback::Medium: return play(Medium);
        case ImpactFeedback::Heavy: return play(Heavy);
        case ImpactFeedback::Success: return play(Success);
        case ImpactFeedback::Warning: return play(Warning);
        case ImpactFeedback::Failure: return play(Failure);
        case ImpactFeedback::Selection: return Vibrate(LightDuration, LightAmplitude);
        case ImpactFeedback::None: return;
    }
}

int AndroidTapticInvoker::SdkVersion() {
    if (!_sdkVersion) _sdkVersion = ParseLevel(App().GetDevice().OperatingSystem());
    return *_sdkVersion;
}

void AndroidTapticInvoker::Vibrate(std::int64_t milliseconds) {
    Vibrate(Pattern{milliseconds}, Vibration::NoRepeat);
}

void AndroidTapticInvoker::Vibrate(std::int64_t milliseconds, int amplitude) {
    Vibrate({milliseconds}, {amplitude}, Vibration::NoRepeat);
}

void AndroidTapticInvoker::Vibrate(Pattern pattern, int repeat) {
    Vibrate(std::move(pattern), {}, repeat);
}

void AndroidTapticInvoker::Vibrate(Pattern pattern, std::vector<int> amplitudes, int repeat) {
    // Older systems get the timings alone, so Light and Medium then differ only in length, 20
    // against 40 milliseconds. An unknown level, 0, is treated as old.
    if (SdkVersion() < FirstLevelWithAmplitudes) amplitudes.clear();
    App().GetDevice().GetVibrator().Vibrate({std::move(pattern), std::move(amplitudes), repeat});
}

}  // namespace knockabout
