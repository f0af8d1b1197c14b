#pragma once

#include <filesystem>
#include <memory>

namespace knockabout {

class IAttributionSdk;
class IEventAnalyticsSdk;
class IMediationSdk;
class ISocialSdk;

/// The outside services that the game talks to. Each is a stand-in from sdk/local, and nothing leaves the machine;
/// this is the one place to change to put a publisher's SDK behind an interface.
class Sdks {
public:
    explicit Sdks(const std::filesystem::path& dataFolder);
    ~Sdks();

    IMediationSdk& Mediation();
    IEventAnalyticsSdk& EventAnalytics();
    IAttributionSdk& Attribution();
    ISocialSdk& Social();

    /// Lets them deliver their callbacks. The application calls it at the start of every frame.
    void Advance(float realSeconds);
    /// While an advertisement fills the screen, the application holds the game still behind it.
    bool IsCoveringGame() const;

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

}  // namespace knockabout
