/*
 * Keeps a flag in step with the banner and raises an event when it changes, so repeated calls do
 * nothing. While enabled, it also takes the banner down when advertisements are switched off.
 */
#include "services/ads/banner_controller.h"

#include "services/ads/advertisement_manager.h"

namespace knockabout {

void BannerController::ShowBanner() {
    // A refusal leaves the flag down, so a later call asks again.
    if (!_bannerEnabled && AdvertisementManager::Instance().ShowBanner("")) SetBannerEnabled(true);
}

void BannerController::HideBanner() {
    if (!_bannerEnabled) return;
    AdvertisementManager::Instance().HideBanner();
    SetBannerEnabled(false);
}

void BannerController::OnEnable() {
    AdvertisementManager::Instance().OnAdsDisablingChanged.Add(this, &BannerController::AdsDisablingChanged);
}

void BannerController::OnDisable() {
    AdvertisementManager::Instance().OnAdsDisablingChanged.RemoveAll(this);
}

void BannerController::AdsDisablingChanged(bool isDisabled) {
    if (isDisabled) HideBanner();
}

void BannerController::SetBannerEnabled(bool isEnabled) {
    _bannerEnabled = isEnabled;
    OnBannerActivityChanged.Raise(isEnabled);
}

}  // namespace knockabout
