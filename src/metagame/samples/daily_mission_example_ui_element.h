#pragma once

#include "engine/scene/component.h"
#include "framework/core/values/objects_switcher.h"

namespace knockabout {

class Button;
class DailyMissionBase;
class Image;
class RewardUIElementBase;
class Text;

/// One mission's row: its progress and reward, and a button to skip it for a video or, once it is done, to claim it.
class DailyMissionExampleUiElement final : public Component {
public:
    static void Describe(Fields<DailyMissionExampleUiElement>& fields);

    Event<DailyMissionExampleUiElement&> OnMissionClaimed;

    void Create(DailyMissionBase& mission);
    void Refresh();
    /// False once its mission is gone, as all are when the player's data is deleted.
    bool HasMission() const { return static_cast<bool>(_currentMissionBase); }

    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }

private:
    void Unsubscribe();
    void Claim();
    void Skip();

    Ref<Text> _missionTargetText;
    Ref<Text> _missionProgressText;
    Ref<Image> _missionProgressBar;
    Ref<Button> _claimButton;
    Ref<Button> _skipButton;
    ObjectsSwitcher _completeElementsSwitcher;
    Ref<RewardUIElementBase> _rewardElement;

    Ref<DailyMissionBase> _currentMissionBase;
};

}  // namespace knockabout
