#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/device/date_time.h"
#include "engine/device/system_language.h"
#include "engine/device/vibrator.h"

namespace knockabout {

enum class NetworkReachability { NotReachable = 0, CarrierData = 1, LocalNetwork = 2 };

/// Pixels along each edge of the screen that are lost to a notch or a system bar.
struct ScreenInsets {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

/// The part of the screen that nothing covers, in pixels from the bottom left corner.
struct ScreenArea {
    glm::vec2 Position;
    glm::vec2 Size;
};

/// What a device is like. The defaults describe an imaginary phone that touches nothing outside the process, which
/// is what tests and the playtest driver run on; `ThisMachine` describes the real thing.
struct DeviceProfile {
    static DeviceProfile ThisMachine();

    SystemLanguage Language = SystemLanguage::English;
    int MemoryMegabytes = 4096;
    /// Names the level of the system's interfaces after its first dash.
    std::string OperatingSystem = "Virtual phone / API-29 (built in)";
    ScreenInsets Insets;
    NetworkReachability Reachability = NetworkReachability::LocalNetwork;
    /// The date at start-up; from there it runs with the application's clock.
    DateTime StartDate{2024, 3, 9, 12};

    /// When set, these are asked in place of `Reachability` and `StartDate`.
    std::function<NetworkReachability()> ProbeNetwork;
    std::function<DateTime()> ReadClock;

    std::function<void(const std::string& url)> Browser;
    Vibrator::Motor Motor;
};

/// The phone that the game runs on: what it can tell about itself, and the few things it can be asked to do.
class Device {
public:
    explicit Device(DeviceProfile profile = {});

    SystemLanguage Language() const { return _profile.Language; }
    int MemoryMegabytes() const { return _profile.MemoryMegabytes; }
    const std::string& OperatingSystem() const { return _profile.OperatingSystem; }
    ScreenArea GetSafeArea(glm::vec2 screenSize) const;
    NetworkReachability GetReachability() const;
    bool IsNetworkReachable() const { return GetReachability() != NetworkReachability::NotReachable; }

    /// The local date and time.
    DateTime Now() const;

    void OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    Vibrator& GetVibrator() { return _vibrator; }

    void SetLanguage(SystemLanguage language) { _profile.Language = language; }
    void SetMemoryMegabytes(int megabytes) { _profile.MemoryMegabytes = megabytes; }
    void SetOperatingSystem(std::string description) { _profile.OperatingSystem = std::move(description); }
    void SetInsets(ScreenInsets insets) { _profile.Insets = insets; }
    void SetReachability(NetworkReachability reachability);
    void SetNow(DateTime now);

    /// Called by the application once a frame.
    void Advance(double realSeconds);

private:
    DeviceProfile _profile;
    Vibrator _vibrator;
    std::vector<std::string> _openedUrls;
    double _secondsSinceStartDate = 0;
};

}  // namespace knockabout
