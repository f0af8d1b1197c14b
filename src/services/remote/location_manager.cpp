/*
 * Describes and reads the geo answer and asks for it through RemoteUtils, which supplies the
 * settings' default record when the reply can't be used.
 */
#include "services/remote/location_manager.h"

#include "engine/text/text_format.h"

namespace knockabout {

void GeoDataInfo::Describe(Fields<GeoDataInfo>& fields) {
    fields.Add("status", &GeoDataInfo::Status);
    fields.Add("country", &GeoDataInfo::Country);
}

void GeoDataInfo::Serialize(JsonRecord& record) {
    // Both fields are required, so a reply that lacks a country counts as unusable and the default
    // record takes its place.
    record.RequiredField("status", Status);
    record.RequiredField("country", Country);
}

std::string GeoDataInfo::ToString() const {
    return FormatText("Country: {0}, Success: {1}", Country, IsSuccess());
}

void LocationManager::Describe(Fields<LocationManager>& fields) {
    fields.Add("locationRemoteSettings", &LocationManager::_locationRemoteSettings).Required();
}

void LocationManager::GetGeographicalCoordinates(std::function<void(const GeoDataInfo&)> callback) const {
    RemoteUtils::GetRemoteInfo(*_locationRemoteSettings, std::move(callback));
}

}  // namespace knockabout
