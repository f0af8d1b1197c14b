/*
 * Sends the reward's coins to the overlay's counter and lets their arrivals pay and complete the
 * collection, or completes it at once when no overlay shows that currency.
 */
#include "metagame/rewards/elements/currency_reward_ui_element.h"

#include "framework/ui/screens/screens_manager.h"
#include "metagame/rewards/overlay/universal_screen.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void CurrencyRewardUIElement::Collect(bool /*shouldCollectReward*/) {
    const Ref<RewardSO> reward = Reward();
    auto* overlay = ScreensManager::Instance().GetUniversalScreen<CommonUniversalScreen>();
    if (!overlay || !overlay->HasCurrency(reward->RewardType())) return CompleteCollect(true);

    // The coins pay even if the element is gone before they land.
    overlay->PlayCurrencyAnimation(
        reward->RewardType(), {.SpawnPosition = ImageTransform().Position()},
        [element = Ref(this)] {
            // False, because the first coin has already paid by now; true would pay twice.
            if (element) element->CompleteCollect(false);
        },
        [reward] { reward->Collect(); });
}

}  // namespace knockabout
