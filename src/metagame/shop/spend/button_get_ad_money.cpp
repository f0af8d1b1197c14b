/*
 * Offers a coin reward for a watched video and counts how many are left. Show fills the counter, a
 * tap starts the video, and only a watched one leads to Collect, which pays, counts down and
 * refreshes the caption and the switch.
 */
#include "metagame/shop/spend/button_get_ad_money.h"

#include <limits>

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/fields/fields.h"
#include "engine/text/text_format.h"
#include "engine/ui/text.h"
#include "framework/core/states/game_container.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/switchable/switchable_ui_elements.h"
#include "framework/ui/texts_settings.h"
#include "metagame/rewards/currency_reward_so.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {

void ButtonGetAdMoney::Describe(Fields<ButtonGetAdMoney>& fields) {
    fields.Inherit<ButtonBase>();
    fields.Add("adReward", &ButtonGetAdMoney::_adReward).Required();
    fields.Add("adMoneyText", &ButtonGetAdMoney::_adMoneyText).Required();
    fields.Add("adPlacement", &ButtonGetAdMoney::_adPlacement);
    // Off without a network and once it has run out. It is what must stop the taps.
    fields.Add("switchable", &ButtonGetAdMoney::_switchable).Required();
    fields.Add("availableCollectsCount", &ButtonGetAdMoney::_availableCollectsCount);  // 0 or less: no limit.
}

void ButtonGetAdMoney::Show() {
    ButtonBase::Show();
    // A limit of 3 leaves 0 after three videos and the button goes off; -1 becomes the largest
    // int, so one comparison in Refresh serves both cases.
    _leftCollectsCount = _availableCollectsCount > 0 ? _availableCollectsCount : std::numeric_limits<int>::max();
    Refresh();
}

void ButtonGetAdMoney::Click() {
    AdvertisementManager::Instance().ShowVideo(
        [self = Ref(this)](bool isWatched) {
            // The button may be gone when the video ends, so the reference is tested first. A
            // video that was not watched changes nothing, not even the counter.
            if (isWatched && self) self->Collect();
        },
        _adPlacement);
}

void ButtonGetAdMoney::Collect() {
    _adReward->Collect();
    --_leftCollectsCount;
    Refresh();
}

void ButtonGetAdMoney::Refresh() {
    _adMoneyText->SetText(
        FormatText(Localized(GameContainer::Instance().GetTextsSettings().GetMoneyForAd), _adReward->Amount()));
    // Both conditions are read only when this runs, at Show and after each collected reward.
    _switchable->SwitchActivity(App().GetDevice().IsNetworkReachable() && _leftCollectsCount > 0);
}

}  // namespace knockabout
