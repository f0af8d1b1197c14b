#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"
#include "metagame/rewards/win/win_reward_settings.h"

namespace knockabout {

class Image;
class ScreenControlElementBase;
class Text;

/// Pays for a win. The coins are saved when the fight is decided, but the counters only learn of them when the
/// reward's element appears and counts them up.
class WinScreenRewardController final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<WinScreenRewardController>& fields);

    void Show() override;
    void Hide() override;

    /// Pays the last finished level's coins at once, without telling the counters.
    void ClaimReward();
    void SetCurrencyText(int amount);
    void RewardControlElementOnOnShown(ScreenControlElementBase& element);

private:
    Ref<Text> _rewardText;
    std::string _rewardTextFormat = "{0}";
    float _durationOfAccrualReward = 0;
    Ref<Image> _markImage;
    Ref<ScreenControlElementBase> _rewardControlElement;

    WinRewardInfo _rewardInfo;
    Ref<MainCurrencyRewardSO> _currencyReward;
    bool _shouldUseAnimation = false;
};

}  // namespace knockabout
