/*
 * Keeps a list of rows in step with the daily mission manager. Rows are built for the active
 * missions on creation, added by the manager's event while the screen is shown, and removed when
 * their mission is claimed. If a show finds a row whose mission has vanished, the whole list is
 * rebuilt.
 */
#include "metagame/samples/daily_mission_example_ui.h"

#include <algorithm>
#include <vector>

#include "engine/fields/fields.h"
#include "metagame/daily/daily_mission_manager.h"
#include "metagame/samples/daily_mission_example_ui_element.h"

namespace knockabout {

void DailyMissionExampleUi::Describe(Fields<DailyMissionExampleUi>& fields) {
    fields.Inherit<MonetizationBaseScreen>();
    fields.Add("missionTemplate", &DailyMissionExampleUi::_missionTemplate).Required();
    fields.Add("missionsRoot", &DailyMissionExampleUi::_missionsRoot).Required();
}

void DailyMissionExampleUi::Create() {
    MonetizationBaseScreen::Create();
    for (const auto& [type, mission] : DailyMissionManager::Instance().ActiveMissions()) AddNewMission(*mission);
}

void DailyMissionExampleUi::Show() {
    MonetizationBaseScreen::Show();
    DailyMissionManager::Instance().OnNewMissionAdded.Add(this, &DailyMissionExampleUi::AddNewMission);
    // Deleting the player's data draws the missions anew, and the rows of the old ones go with them.
    if (std::ranges::any_of(_createdMissions, [](const auto& element) { return !element->HasMission(); })) {
        // Walks a copy, because RemoveMission erases from `_createdMissions` and would invalidate
        // a loop over it. All rows go, even if only one lost its mission, so that the loop below
        // cannot give a surviving mission a second row.
        for (const auto& element : std::vector(_createdMissions)) RemoveMission(*element);
        for (const auto& [type, mission] : DailyMissionManager::Instance().ActiveMissions()) AddNewMission(*mission);
    }
    // Must follow the rebuild: Refresh dereferences the row's mission, which a stale row no longer
    // has.
    for (const auto& element : _createdMissions) element->Refresh();
}

void DailyMissionExampleUi::Hide(const ScreenBaseHideInfo& data) {
    MonetizationBaseScreen::Hide(data);
    DailyMissionManager::Instance().OnNewMissionAdded.Remove(this, &DailyMissionExampleUi::AddNewMission);
}

void DailyMissionExampleUi::AddNewMission(DailyMissionBase& mission) {
    DailyMissionExampleUiElement& element = Instantiate(*_missionTemplate, _missionsRoot.Get());
    _createdMissions.emplace_back(&element);
    element.Create(mission);
    element.OnMissionClaimed.Add(this, &DailyMissionExampleUi::RemoveMission);
    // The screen only knows the buttons that it was made with.
    for (auto* part : element.Owner().GetComponentsInChildren<IScreenComponent>(Search::IncludeInactive)) part->Show();
}

void DailyMissionExampleUi::RemoveMission(DailyMissionExampleUiElement& element) {
    element.OnMissionClaimed.Remove(this, &DailyMissionExampleUi::RemoveMission);
    // Out of the list before it is destroyed, so that the loops in Show do not meet a dead row.
    std::erase(_createdMissions, &element);
    element.Owner().SetActive(false);  // Or it would keep its place until the end of the frame.
    // After a claim this runs inside the row's own OnMissionClaimed; the object lasts until the
    // end of the frame, so the row can still return from that call.
    Destroy(&element.Owner());
}

}  // namespace knockabout
