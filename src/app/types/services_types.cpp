/*
 * Puts the types of the service layer, among them advertisements, analytics, consent,
 * notifications, rating and remote settings, into the registry passed in. The function deals in
 * types and touches no service object; AdvertisementManager, for one, is reached by the debug menu
 * through its own Instance().
 */
#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/banner_controller.h"
#include "services/ads/mediation_advertisement.h"
#include "services/ads/no_ads_ui_component.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_analytics.h"
#include "services/analytics/editor_analytics.h"
#include "services/analytics/events_service_analytics.h"
#include "services/analytics/social_analytics.h"
#include "services/consent/privacy_policy_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/rate/ios_review_request.h"
#include "services/rate/rate_manager.h"
#include "services/rate/rate_popup.h"
#include "services/rate/rate_star_ui_element.h"
#include "services/remote/location_manager.h"

namespace knockabout {

void RegisterServicesTypes(TypeRegistry& types) {
    // By name.
    types.Add<AdvertisementManager>();
    types.Add<AnalyticsManager>();
    types.Add<AttributionAnalyticsSettings>();
    types.Add<AttributionBootstrap>();
    types.Add<AttributionBootstrapData>();
    types.Add<BannerController>();
    types.Add<EditorAnalyticsSettings>();
    types.Add<EventsServiceActivator>();
    types.Add<EventsServiceAnalyticsSettings>();
    types.Add<LocationManager>();
    types.Add<LocationRemoteSettings>();
    types.Add<MediationAdSettings>();
    types.Add<NoAdsUiComponent>();
    types.Add<NotificationData>();
    types.Add<NotificationManager>();
    types.Add<PrivacyPolicyManager>();
    types.Add<PrivacyPolicyPopup>();
    types.Add<PrivacyPolicySettings>();
    types.Add<RateManager>();
    types.Add<RatePopup>();
    types.Add<RateSettings>();
    types.Add<RateStarUiElement>();
    // No include above carries this type's name, so its declaration comes by way of another
    // header.
    types.Add<RemoteManager>();
    types.Add<SocialAnalytics>();
    // It stands last because capitals sort before small letters. No platform condition surrounds
    // the line, so the type must be declared on each platform this file is built for.
    types.Add<iOSReviewRequest>();
}

}  // namespace knockabout
