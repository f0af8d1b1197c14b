#pragma once

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// Shows and hides the banner, and knows whether it is up.
class BannerController final : public SceneSingleton<BannerController> {
public:
    Event<bool> OnBannerActivityChanged;

    void ShowBanner();
    void HideBanner();

    void OnEnable() override;
    void OnDisable() override;

private:
    void AdsDisablingChanged(bool isDisabled);
    void SetBannerEnabled(bool isEnabled);

    bool _bannerEnabled = false;
};

}  // namespace knockabout
