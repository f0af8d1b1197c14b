/*
 * Binds a row of widgets to one daily mission: the row redraws when the mission's progress event
 * fires, and its buttons claim or skip the mission. Create has to come before Refresh or Claim,
 * since both go through the mission that it stores. A claim ends with an event that lets the owner
 * remove the row, while a skip first asks for a video.
 */
#include "metagame/samples/daily_mission_example_ui_element.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "metagame/daily/daily_mission_base.h"
#include "metagame/daily/daily_mission_settings.h"
#include "metagame/rewards/elements/reward_ui_element_base.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {

void DailyMissionExampleUiElement::Describe(Fields<DailyMissionExampleUiElement>& fields) {
    using Self = DailyMissionExampleUiElement;
    fields.Add("missionTargetText", &Self::_missionTargetText).Required();
    fields.Add("missionProgressText", &Self::_missionProgressText).Required();
    fields.Add("missionProgressBar", &Self::_missionProgressBar).Required();
    fields.Add("claimButton", &Self::_claimButton).Required();
    fields.Add("skipButton", &Self::_skipButton).Required();
    fields.Add("completeElementsSwitcher", &Self::_completeElementsSwitcher);  // On once the mission is completed.
    fields.Add("rewardElement", &Self::_rewardElement).Required();
}

void DailyMissionExampleUiElement::Create(DailyMissionBase& mission) {
    _currentMissionBase = &mission;
    mission.OnMissionProgressChanged.Add(this, &DailyMissionExampleUiElement::Refresh);
    // The event only reports later changes, so the starting state is drawn here.
    Refresh();
    _rewardElement->Initialize(*mission.MissionSettings().Reward);
}

void DailyMissionExampleUiElement::Refresh() {
    const DailyMissionBase& mission = *_currentMissionBase;
    _completeElementsSwitcher.SwitchActivity(mission.IsCompleted());
    _missionProgressBar->SetFillAmount(mission.CurrentProgress());
    _missionProgressText->SetText(mission.CurrentProgressText());
    _missionTargetText->SetText(Localized(mission.MissionSettings().DailyMissionTarget));
}

// Paired with Unsubscribe in OnDisable, so that switching the row off and on leaves one handler on
// each button.
void DailyMissionExampleUiElement::OnEnable() {
    _claimButton->OnClick.Add(this, &DailyMissionExampleUiElement::Claim);
    _skipButton->OnClick.Add(this, &DailyMissionExampleUiElement::Skip);
}

void DailyMissionExampleUiElement::Unsubscribe() {
    _claimButton->OnClick.Remove(this, &DailyMissionExampleUiElement::Claim);
    _skipButton->OnClick.Remove(this, &DailyMissionExampleUiElement::Skip);
}

void DailyMissionExampleUiElement::Claim() {
    // Detached before the claim, so that changes it makes to the mission no longer redraw this
    // row.
    _currentMissionBase->OnMissionProgressChanged.Remove(this, &DailyMissionExampleUiElement::Refresh);
    // Also ahead of the claim, so that another tap cannot claim twice. OnDisable calls it once
    // more when the owner switches the row off.
    Unsubscribe();
    _currentMissionBase->ClaimRewardMission();
    // Comes last, because the owner's handler switches the row off and destroys it.
    OnMissionClaimed.Raise(*this);
}

void DailyMissionExampleUiElement::Skip() {
    // Captures the mission and not the row, which may be gone when the video ends. The captured
    // `Ref` turns false if the mission itself is deleted meanwhile, and the skip is then dropped.
    const auto skip = [mission = _currentMissionBase](bool isWatched) {
        if (isWatched && mission) mission->SkipMission();
    };
    AdvertisementManager::Instance().ShowVideo(skip, "daily_mission_skip");
}

}  // namespace knockabout
