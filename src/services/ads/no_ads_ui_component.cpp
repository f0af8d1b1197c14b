/*
 * Keeps a scene object active only while advertisements are on, listening to the advertisement
 * manager between Show and Hide.
 */
#include "services/ads/no_ads_ui_component.h"

#include "engine/fields/fields.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {

void NoAdsUiComponent::Describe(Fields<NoAdsUiComponent>& fields) {
    fields.Add("rootObject", &NoAdsUiComponent::_rootObject).Required();
}

void NoAdsUiComponent::Show() {
    AdvertisementManager& ads = AdvertisementManager::Instance();
    ads.OnAdsDisablingChanged.Add(this, &NoAdsUiComponent::Refresh);
    Refresh(ads.IsAdsDisabled());
}

void NoAdsUiComponent::Hide() {
    // At teardown the manager can be gone already, and then there is nothing to unsubscribe from.
    if (AdvertisementManager::HasInstance()) AdvertisementManager::Instance().OnAdsDisablingChanged.RemoveAll(this);
}

}  // namespace knockabout
