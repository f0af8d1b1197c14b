/*
 * Describes the settings that the back ends share, and makes a back end when it is first asked
 * for.
 */
#include "services/ads/advertisement_implementation.h"

#include "engine/fields/fields.h"

namespace knockabout {

void AdvertisementSettingsBase::Describe(Fields<AdvertisementSettingsBase>& fields) {
    fields.Add("useDebug", &AdvertisementSettingsBase::UseDebug);  // Opens the SDK's debugger once it has started.
    fields.Add("bannerBackgroundColor", &AdvertisementSettingsBase::BannerBackgroundColor);
}

// The settings own the object, so the reference must not outlive them.
AdvertisementImplemantationBase& AdvertisementSettingsBase::Implementation() {
    if (!_implementation) _implementation = NewImplementation();
    return *_implementation;
}

}  // namespace knockabout
