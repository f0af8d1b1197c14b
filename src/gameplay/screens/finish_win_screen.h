#pragma once

#include "gameplay/screens/finish_screen_base.h"

namespace knockabout {

class ISkinReward;

struct FinishWinScreenInfo : ScreenBaseShowInfo {
    /// The skin that this win fills; none when all are won.
    Ref<ISkinReward> Reward;
};

/// After a won fight, with a badge if it ended in a fatality. It is also where the game asks for a rating.
class FinishWinScreen final : public FinishScreenBase {
public:
    static void Describe(Fields<FinishWinScreen>& fields);

    void Show() override;

private:
    ObjectsSwitcher _fatalitySwitcher;
};

}  // namespace knockabout
