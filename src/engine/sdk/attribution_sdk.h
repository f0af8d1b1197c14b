#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/text/json.h"

namespace knockabout {

/// Hears where an install, or this opening of the game, came from. The data is JSON text.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;

    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class DeepLinkStatus { Found, NotFound, Error };

struct DeepLinkResult {
    DeepLinkStatus Status = DeepLinkStatus::NotFound;
    std::string Value;
};

/// What the game needs from an install-attribution service.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    Event<const DeepLinkResult&> OnDeepLinkReceived;

    virtual void Initialize(const std::string& developerKey, Ref<IConversionDataListener> listener) = 0;
    virtual void Start() = 0;
    /// The members of what a listener was given; none if it is not a JSON object.
    virtual Json::Object ToDictionary(const std::string& data) const = 0;
};

}  // namespace knockabout
