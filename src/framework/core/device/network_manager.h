#pragma once

#include "engine/device/device.h"
#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// Keeps an eye on the phone's connection.
class NetworkManager final : public SceneSingleton<NetworkManager> {
public:
    static void Describe(Fields<NetworkManager>& fields);

    /// With whether there is a network now. A change from one kind of network to the other raises it too.
    Event<bool> OnNetworkReachabilityChanged;

    bool HasNetwork() const { return _networkReachability != NetworkReachability::NotReachable; }
    NetworkReachability GetNetworkReachability() const { return _networkReachability; }

    void Initialize() override;

private:
    Routine Poll();

    float _checkFrequency = 1;
    NetworkReachability _networkReachability = NetworkReachability::NotReachable;
};

}  // namespace knockabout
