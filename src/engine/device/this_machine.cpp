/*
 * Describes the desktop as a device profile. ThisMachine reads the language, memory and platform
 * name once, as the profile is built, but hands over the network probe, clock, browser and motor
 * as functions, so that each call to them sees the state of that moment. The motor owns the
 * joystick subsystem, and holds it until the last copy of its function is gone.
 */
#include "engine/device/device.h"

#include <ctime>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"

namespace knockabout {
namespace {

// SDL lists the locales by preference, so the first entry decides. The list is one allocation for
// the caller to free, and is null if SDL can't tell.
SystemLanguage PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? LanguageFromCode(locales->language) : SystemLanguage::Unknown;
}

/// Looks only at the machine's own interfaces; nothing is sent anywhere.
NetworkReachability ProbeInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return NetworkReachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, and one with several is listed once for each.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback is up on a machine with no network too, so counting it would make the answer
        // always positive.
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isUp && (family == AF_INET || family == AF_INET6)) return NetworkReachability::LocalNetwork;
    }
    return NetworkReachability::NotReachable;
}

DateTime ReadWallClock() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
           TimeSpan::FromSeconds(static_cast<double>(now.tv_nsec) / 1e9);
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Can't open {}: {}", url, SDL_GetError());
}

/// A desktop has no vibrator, but a game pad that is plugged in will do.
class Rumble {
public:
    Rumble() : _isReady(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        if (_isReady && SDL_NumJoysticks() > 0) SDL_JoystickOpen(0);
    }
    // Each object gives back one start of the subsystem, which a copy would give back twice.
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
    ~Rumble() {
        // SDL as a whole may have been shut down before the last owner of this object goes.
        if (_isReady && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void Run(float strength, std::int64_t milliseconds) const {
        if (!_isReady || SDL_NumJoysticks() <= 0) return;
        // The lookup finds only a pad that has been opened, which is what the constructor's open
        // is for.
        if (SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0))) {
            // Expects a strength from 0 to 1, as a larger one would not fit in 16 bits; 0.5
            // becomes 32767.
            const auto level = static_cast<Uint16>(strength * SDL_MAX_UINT16);
            SDL_JoystickRumble(pad, level, level, static_cast<Uint32>(milliseconds));
        }
    }

private:
    bool _isReady;
};

}  // namespace

DeviceProfile DeviceProfile::ThisMachine() {
    // The motor is kept in a std::function, which must be copyable. Rumble is not, so the copies
    // share one.
    return {
        .Language = PreferredLanguage(),
        .MemoryMegabytes = SDL_GetSystemRAM(),
        // Rumble has amplitudes, which phones have from level 26 on.
        .OperatingSystem = fmt::format("{} / API-29 (desktop)", SDL_GetPlatform()),
        .ProbeNetwork = ProbeInterfaces,
        .ReadClock = ReadWallClock,
        .Browser = OpenInBrowser,
        .Motor = [rumble = std::make_shared<Rumble>()](
                     float strength, std::int64_t milliseconds) { rumble->Run(strength, milliseconds); },
    };
}

}  // namespace knockabout
