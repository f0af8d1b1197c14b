/*
 * Answers from the profile, preferring its callbacks where they are set. Without a clock callback,
 * the date is the start date plus the seconds that Advance has added up.
 */
#include "engine/device/device.h"

namespace knockabout {

// The vibrator takes its motor from _profile, which must therefore stay declared before it.
Device::Device(DeviceProfile profile) : _profile(std::move(profile)), _vibrator(_profile.Motor) {}

ScreenArea Device::GetSafeArea(glm::vec2 screenSize) const {
    const ScreenInsets& insets = _profile.Insets;
    // On a screen 1920 high, insets of 80 above and 40 below leave 1800, starting at 40.
    return {.Position = {insets.Left, insets.Bottom},
            .Size = screenSize - glm::vec2(insets.Left + insets.Right, insets.Top + insets.Bottom)};
}

NetworkReachability Device::GetReachability() const {
    return _profile.ProbeNetwork ? _profile.ProbeNetwork() : _profile.Reachability;
}

DateTime Device::Now() const {
    if (_profile.ReadClock) return _profile.ReadClock();
    return _profile.StartDate + TimeSpan::FromSeconds(_secondsSinceStartDate);
}

void Device::OpenUrl(const std::string& url) {
    _openedUrls.push_back(url);
    if (_profile.Browser) _profile.Browser(url);
}

void Device::SetReachability(NetworkReachability reachability) {
    // A probe would win over the value set here.
    _profile.ProbeNetwork = nullptr;
    _profile.Reachability = reachability;
}

void Device::SetNow(DateTime now) {
    _profile.ReadClock = nullptr;
    _profile.StartDate = now;
    // Otherwise the time already run would be added to the new date.
    _secondsSinceStartDate = 0;
}

void Device::Advance(double realSeconds) {
    _secondsSinceStartDate += realSeconds;
    _vibrator.Advance(realSeconds);
}

}  // namespace knockabout
