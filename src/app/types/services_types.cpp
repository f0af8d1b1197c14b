#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "services/ads/mediation_advertisement.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_analytics.h"
#include "services/analytics/editor_analytics.h"
#include "services/analytics/events_service_analytics.h"
#include "services/analytics/social_analytics.h"
#include "services/notifications/notification_manager.h"
#include "services/rate/ios_review_request.h"
#include "services/remote/location_manager.h"

namespace knockabout {

void RegisterServicesTypes(TypeRegistry& types) {
    // By name.
    types.Add<AnalyticsManager>();
    types.Add<AttributionAnalyticsSettings>();
    types.Add<AttributionBootstrap>();
    types.Add<AttributionBootstrapData>();
    types.Add<EditorAnalyticsSettings>();
    types.Add<EventsServiceActivator>();
    types.Add<EventsServiceAnalyticsSettings>();
    types.Add<LocationManager>();
    types.Add<LocationRemoteSettings>();
    types.Add<MediationAdSettings>();
    types.Add<NotificationData>();
    types.Add<NotificationManager>();
    types.Add<RemoteManager>();
    types.Add<SocialAnalytics>();
    types.Add<iOSReviewRequest>();
}

}  // namespace knockabout
