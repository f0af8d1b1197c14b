/*
 * Switches parts of a screen on or off to suit the current level. One component compares the
 * level's type, the other its tutorial type, and both do so anew at each Show. Each list is walked
 * in full, so entries that fit are shown together.
 */
#include "gameplay/screens/level_info_ui_controller.h"

#include "gameplay/levels/common_levels_manager.h"

namespace knockabout {

void CommonLevelInfoUiController::Info::Describe(Fields<Info>& fields) {
    fields.Add("levelType", &Info::LevelType).Required();
    fields.Add("switcher", &Info::Switcher);
}

void CommonLevelInfoUiController::Describe(Fields<CommonLevelInfoUiController>& fields) {
    fields.Add("infos", &CommonLevelInfoUiController::_infos);
}

void CommonLevelInfoUiController::Show() {
    const CommonLevel* level = CommonLevelsManager::Instance().CurrentLevel();
    // Entries that do not match are switched off as well, which clears what an earlier level had
    // shown. Without a current level all of them go off.
    for (Info& info : _infos) info.Switcher.SwitchActivity(level && level->LevelType() == info.LevelType);
}

void CommonLevelTutorualUiComponent::LevelTutorialInfo::Describe(Fields<LevelTutorialInfo>& fields) {
    fields.Add("type", &LevelTutorialInfo::Type).Required();
    fields.Add("tutorial", &LevelTutorialInfo::Tutorial).Required();
}

void CommonLevelTutorualUiComponent::Describe(Fields<CommonLevelTutorualUiComponent>& fields) {
    fields.Add("levelTutorialInfos", &CommonLevelTutorualUiComponent::_levelTutorialInfos);
}

void CommonLevelTutorualUiComponent::Show() {
    const CommonLevel* level = CommonLevelsManager::Instance().CurrentLevel();
    for (const LevelTutorialInfo& info : _levelTutorialInfos) {
        // The same rule as for the level types: with no level, or a tutorial type that no entry
        // names, no hint stays active.
        info.Tutorial->SetActive(level && level->TutorialType() == info.Type);
    }
}

}  // namespace knockabout
