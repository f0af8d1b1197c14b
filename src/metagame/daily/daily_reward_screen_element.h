/*
 * Declares a card that is filled from outside and stores neither its day nor its state, so a
 * change of either means calling Initialize again.
 */
#pragma once

#include "engine/scene/component.h"

namespace knockabout {

class Image;
class Sprite;
class Text;
struct DailyRewardInfoStruct;

enum class DailyRewardStates { Received = 0, CurrentReceive = 1, NotReceived = 2 };

/// One day's card in the calendar.
class DailyRewardScreenElement final : public Component {
public:
    static void Describe(Fields<DailyRewardScreenElement>& fields);

    void Initialize(const DailyRewardInfoStruct& rewardInfo, DailyRewardStates state);

private:
    Ref<Sprite> _receivedBackgroundSprite;
    Ref<Sprite> _currentReceiveBackgroundSprite;
    Ref<Sprite> _notReceivedBackgroundSprite;
    Ref<Image> _backgroundImage;
    // Not marked as required in Describe, and Initialize leaves it untouched.
    Ref<Image> _rewardImage;
    Ref<Text> _topText;
    Ref<Text> _bottomText;
};

}  // namespace knockabout
