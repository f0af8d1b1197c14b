/*
 * Polls the device's connection in an endless routine and raises an event when it differs from the
 * last look. The first reading is taken before polling starts, so it raises nothing.
 */
#include "framework/core/device/network_manager.h"

#include <utility>

#include "engine/core/log.h"

namespace knockabout {

void NetworkManager::Describe(Fields<NetworkManager>& fields) {
    fields.Add("checkFrequency", &NetworkManager::_checkFrequency).Above(0);  // real seconds between two looks
}

void NetworkManager::Initialize() {
    _networkReachability = App().GetDevice().GetReachability();
    StartRoutine(Poll());
}

Routine NetworkManager::Poll() {
    for (;;) {
        co_await RealSeconds{_checkFrequency};
        const NetworkReachability now = App().GetDevice().GetReachability();
        // The new state is stored before the event is raised, so handlers that ask HasNetwork get
        // the current answer.
        if (std::exchange(_networkReachability, now) == now) continue;
        Log::Guard([this] { OnNetworkReachabilityChanged.Raise(HasNetwork()); });
    }
}

}  // namespace knockabout
