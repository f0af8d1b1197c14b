/*
 * Answers a reward's questions with constants, except for the icon and text, which come from the
 * described fields.
 */
#pragma once

#include <string>

#include "metagame/rewards/reward_so.h"

namespace knockabout {

/// Switches the interstitials and the banner off for good.
class NoAdsReward final : public RewardSO {
public:
    static void Describe(Fields<NoAdsReward>& fields);

    // Constant: it does not look at whether ads are already off.
    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 1; }
    std::string RewardType() const override { return "no_ads"; }
    Sprite* GetSprite() const override { return _icon; }
    std::string Text() const override { return _text; }
    void Collect() override;

private:
    Ref<Sprite> _icon;
    std::string _text;
};

}  // namespace knockabout
