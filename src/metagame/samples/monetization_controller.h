#pragma once

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// Runs the samples scene: the only way into the features that the game itself does not open.
class MonetizationController final : public SceneSingleton<MonetizationController> {
public:
    void ShowIdleScreen();
    void ShowDailyMissions();
    /// Without asking whether the player has the keys.
    void ShowChestRoom();
    void ShowChooseReward();
    void ShowProgressSkin();
    void ShowRewards();
    void ShowPrivacy();

    void OnCreate() override;
};

}  // namespace knockabout
