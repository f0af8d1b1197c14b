/*
 * Declares the geo answer, its remote settings and the scene singleton that fetches it.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/singletons/scene_singleton.h"
#include "services/remote/remote_settings.h"

namespace knockabout {

/// The geo service's answer.
struct GeoDataInfo {
    static constexpr std::string_view SuccessResult = "success";

    static void Describe(Fields<GeoDataInfo>& fields);
    void Serialize(JsonRecord& record);

    bool IsSuccess() const { return Status == SuccessResult; }
    std::string ToString() const;

    std::string Status;
    std::string Country;
};

class LocationRemoteSettings final : public RemoteSettingsBase<GeoDataInfo> {};

/// Finds out which country the player is in.
class LocationManager final : public SceneSingleton<LocationManager> {
public:
    static void Describe(Fields<LocationManager>& fields);

    // The callback may run before this returns, when the text is already known or there is no
    // network. It also receives answers whose status isn't success, so test IsSuccess before using
    // Country.
    void GetGeographicalCoordinates(std::function<void(const GeoDataInfo&)> callback) const;

private:
    Ref<LocationRemoteSettings> _locationRemoteSettings;
};

}  // namespace knockabout
