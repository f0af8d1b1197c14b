#include "framework/haptics/android_taptic_invoker.h"

#include <sstream>
#include <string>

#include "engine/application.h"
#include "engine/device/device.h"

namespace knockabout {
namespace {

constexpr int FirstLevelWithAmplitudes = 26;

constexpr std::int64_t LightDuration = 20;
constexpr std::int64_t MediumDuration = 40;
constexpr std::int64_t HeavyDuration = 80;
constexpr std::int64_t RestDuration = 20;
constexpr int LightAmplitude = 40;
constexpr int MediumAmplitude = 120;
constexpr int HeavyAmplitude = 255;

/// The level is the three characters after the first dash, as in "... / API-29 (...)".
int ParseLevel(const std::string& operatingSystem) {
    const std::size_t dash = operatingSystem.find('-');
    if (dash == std::string::npos) return 0;
    std::istringstream text(operatingSystem.substr(dash + 1, 3));
    int level = 0;
    char surplus = 0;
    return text >> level && !(text >> surplus) ? level : 0;
}

}  // namespace

void AndroidTapticInvoker::Impact(ImpactFeedback feedback) {
    constexpr int once = Vibration::NoRepeat;
    switch (feedback) {
        case ImpactFeedback::Light: return Vibrate({0, LightDuration}, {0, LightAmplitude}, once);
        case ImpactFeedback::Medium: return Vibrate({0, MediumDuration}, {0, MediumAmplitude}, once);
        case ImpactFeedback::Heavy: return Vibrate({0, HeavyDuration}, {0, HeavyAmplitude}, once);
        case ImpactFeedback::Selection: return Vibrate(LightDuration, LightAmplitude);
        case ImpactFeedback::Success:
            return Vibrate({0, LightDuration, RestDuration, HeavyDuration}, {0, LightAmplitude, 0, HeavyAmplitude},
                           once);
        case ImpactFeedback::Warning:
            return Vibrate({0, HeavyDuration, RestDuration, MediumDuration}, {0, HeavyAmplitude, 0, MediumAmplitude},
                           once);
        case ImpactFeedback::Failure:
            return Vibrate({0, MediumDuration, RestDuration, MediumDuration, RestDuration, HeavyDuration, RestDuration,
                            LightDuration},
                           {0, MediumAmplitude, 0, MediumAmplitude, 0, HeavyAmplitude, 0, LightAmplitude}, once);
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
    if (SdkVersion() < FirstLevelWithAmplitudes) amplitudes.clear();
    App().GetDevice().GetVibrator().Vibrate({std::move(pattern), std::move(amplitudes), repeat});
}

}  // namespace knockabout
