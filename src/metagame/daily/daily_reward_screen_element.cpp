/*
 * Fills one card from a day's reward and the state its caller chose. The state picks the
 * background, the day index becomes the top text, and the reward itself decides what the bottom
 * text says.
 */
#include "metagame/daily/daily_reward_screen_element.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "metagame/daily/daily_reward_game_data_so.h"
#include "metagame/rewards/currency_reward_so.h"

namespace knockabout {

void DailyRewardScreenElement::Describe(Fields<DailyRewardScreenElement>& fields) {
    using Self = DailyRewardScreenElement;
    fields.Add("receivedBackgroundSprite", &Self::_receivedBackgroundSprite).Required();
    fields.Add("currentReceiveBackgroundSprite", &Self::_currentReceiveBackgroundSprite).Required();
    fields.Add("notReceivedBackgroundSprite", &Self::_notReceivedBackgroundSprite).Required();
    fields.Add("backgroundImage", &Self::_backgroundImage).Required();
    fields.Add("rewardImage", &Self::_rewardImage);  // The same picture on every day.
    fields.Add("topText", &Self::_topText).Required();
    fields.Add("bottomText", &Self::_bottomText).Required();
}

void DailyRewardScreenElement::Initialize(const DailyRewardInfoStruct& rewardInfo, DailyRewardStates state) {
    _backgroundImage->SetSprite(state == DailyRewardStates::Received         ? _receivedBackgroundSprite
                                : state == DailyRewardStates::CurrentReceive ? _currentReceiveBackgroundSprite
                                                                             : _notReceivedBackgroundSprite);
    // The index counts from 0 across the whole calendar while the card counts from 1, so index 9
    // reads "10".
    _topText->SetText(std::to_string(rewardInfo.DayIndex + 1));
    // A reward with an amount shows that number. For other kinds the cast gives null and the
    // reward's own text is used, so Reward has to be set.
    const auto* counted = rewardInfo.Reward.As<IHasAmount>();
    _bottomText->SetText(counted ? std::to_string(counted->Amount()) : rewardInfo.Reward->Text());
}

}  // namespace knockabout
