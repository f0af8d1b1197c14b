#pragma once

#include "framework/ui/screens/popup_base.h"
#include "metagame/daily/daily_reward_game_data_so.h"

namespace knockabout {

class DailyRewardScreenElement;

struct DailyRewardScreenInfo : ScreenBaseShowInfo {
    knockabout::DailyRewardsStack DailyRewardsStack;
};

/// One page of the calendar, with a button that claims the day that is due.
class BaseDailyRewardScreen : public PopupBase {
public:
    static void Describe(Fields<BaseDailyRewardScreen>& fields);

    void Initialize(const ScreenBaseShowInfo& data) override;
    void Show() override;
    /// Always with its animation.
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    void Claim();

    Ref<DailyRewardScreenElement> _rewardElementTemplate;
    Ref<SceneObject> _rewardElementsRoot;
    Ref<Button> _claimButton;

    std::vector<Ref<DailyRewardScreenElement>> _days;
};

}  // namespace knockabout
