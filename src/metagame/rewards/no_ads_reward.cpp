/*
 * Collecting turns ads off through the advertisement manager; the reward holds no state about it,
 * so collecting twice just sets the same flag again.
 */
#include "metagame/rewards/no_ads_reward.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {

void NoAdsReward::Describe(Fields<NoAdsReward>& fields) {
    fields.Inherit<RewardSO>();
    fields.Add("icon", &NoAdsReward::_icon);  // Shown in place of `sprite`.
    fields.Add("text", &NoAdsReward::_text);
}

void NoAdsReward::Collect() {
    AdvertisementManager::Instance().SetIsAdsDisabled(true);
}

}  // namespace knockabout
