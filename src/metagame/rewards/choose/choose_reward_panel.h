#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace knockabout {

class ClaimRewardButton;
class RewardSO;
class RewardUIElementBase;

/// Offers a special reward for a video and a default one for nothing. Its host calls `UnSubscribeFromButtons(true)`
/// when it hides; until then the default reward can be claimed even after the special one.
class ChooseRewardPanelBase : public Component {
public:
    static void Describe(Fields<ChooseRewardPanelBase>& fields);

    Event<> OnDefaultClaimed;
    Event<> OnSpecialClaimed;
    /// Before either of the two, with whether it was the special one.
    Event<bool> OnRewardClaimed;

    /// `defaultReward` may be none.
    virtual void Show(RewardSO& specialReward, RewardSO* defaultReward);
    virtual void ConfirmReward(bool isSpecial);
    void UnSubscribeFromButtons(bool unsubscribeDefault);

    // Each acts as a tap, and then releases both buttons.
    void SimulateSpecialClick();
    void SimulateDefaultClick();

    std::string GetSpecialText(const std::string& value) const;
    std::string GetDefaultText(const std::string& value) const;

private:
    void SpecialRewardClicked();
    void DefaultRewardClicked();

    Ref<ClaimRewardButton> _specialClaim;
    Ref<ClaimRewardButton> _defaultClaim;
    std::string _specialText;
    std::string _defaultText;
    bool _isFormatSpecial = false;
    bool _isFormatDefault = false;

    Ref<RewardSO> _specialReward;
    Ref<RewardSO> _defaultReward;
};

/// Also pictures the default reward.
class ChooseRewardCurrencyPanel final : public ChooseRewardPanelBase {
public:
    static void Describe(Fields<ChooseRewardCurrencyPanel>& fields);

    void Show(RewardSO& specialReward, RewardSO* defaultReward) override;

private:
    Ref<RewardUIElementBase> _rewardElement;
};

/// The panels have nothing to share so far.
class ChooseRewardSettings final : public Asset {};

}  // namespace knockabout
