/*
 * Declares a screen that copies a template row under a root object for each active daily mission,
 * and listens for new missions only between Show and Hide.
 */
#pragma once

#include "metagame/samples/monetization_base_screen.h"

namespace knockabout {

class DailyMissionBase;
class DailyMissionExampleUiElement;

/// The sample of daily missions: a row for each active one.
class DailyMissionExampleUi final : public MonetizationBaseScreen {
public:
    static void Describe(Fields<DailyMissionExampleUi>& fields);

    void Create() override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    void AddNewMission(DailyMissionBase& mission);
    void RemoveMission(DailyMissionExampleUiElement& element);

    Ref<DailyMissionExampleUiElement> _missionTemplate;
    Ref<SceneObject> _missionsRoot;

    // Changed only by AddNewMission and RemoveMission, which also attach and detach the claim
    // handler.
    std::vector<Ref<DailyMissionExampleUiElement>> _createdMissions;
};

}  // namespace knockabout
