#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace knockabout {

class MainCurrencyRewardSO;
class Sprite;

/// The game-wide settings that the `GameManager` holds.
struct GameSettings final : Asset {
    static void Describe(Fields<GameSettings>& fields);

    /// What a win is paid through; its amount is set anew for each one.
    Ref<MainCurrencyRewardSO> WinReward;
};

/// What a win pays when the fight took at least `PlayTime`.
struct WinRewardInfo {
    static void Describe(Fields<WinRewardInfo>& fields);

    int PlayTime = 0;
    int RewardValue = 0;
    int StartUiRewardValue = 0;
    Ref<knockabout::Sprite> Sprite;
};

/// The pay for a win, by how long the fight lasted.
class WinRewardSettings final : public Asset {
public:
    static void Describe(Fields<WinRewardSettings>& fields);
    void Validate() const override;

    /// The last entry that `time` reaches, or else the first.
    const WinRewardInfo& GetReward(int time) const;
    /// For the level that was finished last.
    const WinRewardInfo& Reward() const;

private:
    std::vector<WinRewardInfo> _infos;
};

}  // namespace knockabout
