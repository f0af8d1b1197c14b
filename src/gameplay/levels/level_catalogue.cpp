/*
 * Describes the catalogue of levels, numbers them and finds the one to play from the indices that
 * the statistics keep. RefreshLocations runs one number through the tutorial locations and then
 * the main ones; Validate relies on the counts this leaves, so it needs a refresh before it. A
 * location index passes through the tutorials once and then wraps round the main list.
 * CurrentLocation is more than a lookup, as it writes the saved indices when a location is used
 * up.
 */
#include "gameplay/levels/level_catalogue.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/fields/content_node.h"
#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "framework/core/utils/list_utills.h"
#include "gameplay/levels/common_level.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {

void CommonLevelInfo::Describe(Fields<CommonLevelInfo>& fields) {
    fields.Add("name", &CommonLevelInfo::Name);
    fields.Add("type", &CommonLevelInfo::Type);
    fields.Add("levelTemplateAsset", &CommonLevelInfo::LevelTemplateAsset).Required();
}

void CommonLevelInfo::FillDefaults() {
    if (Name.empty()) Name = LevelTemplateAsset.Name();
}

const CommonLevel* CommonLevelInfo::LevelTemplate() const {
    const auto* root = LevelTemplateAsset.GetAsset<SceneObject>();
    if (const CommonLevel* level = root ? root->GetComponent<CommonLevel>() : nullptr) return level;
    // Found only now, as the catalogue loads no level until it is played; a base line lost in a merge does this.
    const std::string& path = LevelTemplateAsset.FullPath();
    // Drops the first folder: `a/b/c` becomes `b/c`. Without a slash, find returns npos, and
    // adding 1 wraps to 0, so the path stays whole.
    throw ContentError({std::make_shared<std::string>(path.substr(path.find('/') + 1))}, "Level",
                       root ? "missing, so the catalogue cannot play it" : "the catalogue lists what is not a level");
}

void CommonLevelInfo::Refresh(int number, bool /*isForce*/) {
    Number = number;
    // An emptied link keeps the identifier of the template it had last.
    if (!LevelTemplateAsset.IsEmpty()) _lastGuid = LevelTemplateAsset.AssetGuid();
}

void ReadValue(const ContentValue& content, CommonLevelInfo& level) {
    // Only the link is read here, so the type keeps its default and the name stays empty for
    // FillDefaults to fill.
    ReadValue(content, level.LevelTemplateAsset);
}

void CommonLocationInfo::Describe(Fields<CommonLocationInfo>& fields) {
    fields.Add("locationName", &CommonLocationInfo::LocationName);
    fields.Add("locationSprite", &CommonLocationInfo::LocationSprite);
    fields.Add("environmentColor", &CommonLocationInfo::EnvironmentColor);
    fields.Add("skyboxMaterial", &CommonLocationInfo::SkyboxMaterial);
    fields.Add("fogConfiguration", &CommonLocationInfo::FogConfiguration);
    fields.Add("levelInfos", &CommonLocationInfo::LevelInfos);
    fields.Add("cameraColor", &CommonLocationInfo::CameraColor);
}

const CommonLevelInfo& CommonLocationInfo::LevelByIndex(int index) const {
    return LevelInfos.at(ListUtills::ClampIndexByRemainder(LevelInfos, index));
}

const CommonLevelInfo& CommonLocationInfo::CurrentLevel() const {
    return LevelByIndex(std::max(StatisticsManager::Instance().CurrentLocationLevelIndex(), 0));
}

void CommonLocationInfo::Refresh(int& number, bool isForce) {
    // `number` is the last one given out. If 3 comes in, two levels get 4 and 5, and the caller
    // goes on from 5.
    for (CommonLevelInfo& level : LevelInfos) level.Refresh(++number, isForce);
}

void CommonLocationsSettings::Describe(Fields<CommonLocationsSettings>& fields) {
    fields.Add("tutorialLocationInfos", &CommonLocationsSettings::_tutorialLocationInfos);
    fields.Add("locationInfos", &CommonLocationsSettings::_locationInfos);
}

void CommonLocationsSettings::Validate() const {
    // The total includes the tutorials, so equal counts mean that the main locations hold no
    // level. LocationByIndex would then divide by zero on an empty list, and CurrentLocation could
    // search for ever.
    if (_levelsCount == _tutorialLevelsCount) RefuseField("locationInfos", "needs at least one level");
}

bool CommonLocationsSettings::IsTutorialSequence() const {
    return IsTutorialIndex(StatisticsManager::Instance().CurrentLocationIndex());
}

const CommonLocationInfo& CommonLocationsSettings::LocationByIndex(int index) const {
    // A negative index would pass the tutorial test below and reach outside the vector.
    index = std::max(index, 0);
    if (IsTutorialIndex(index)) return _tutorialLocationInfos[index];
    // With 2 tutorial and 3 main locations, index 6 gives (6 - 2) % 3 = 1, the second main one.
    // The subtraction is unsigned, but the tutorial test has already taken every smaller index.
    return _locationInfos[(index - _tutorialLocationInfos.size()) % _locationInfos.size()];
}

const CommonLocationInfo& CommonLocationsSettings::CurrentLocation() const {
    StatisticsManager& statistics = StatisticsManager::Instance();
    for (;;) {
        const CommonLocationInfo& location = LocationByIndex(statistics.CurrentLocationIndex());
        const int levelIndex = std::max(statistics.CurrentLocationLevelIndex(), 0);
        // With 3 levels, a saved index of 2 is the last one here and 3 means the location is used
        // up. After the first step the level index is 0, so the loop stops at the next location
        // that has any level.
        if (levelIndex < static_cast<int>(location.LevelInfos.size())) return location;
        statistics.SetCurrentLocationLevelIndex(0);
        statistics.SetCurrentLocationIndex(IndexAfter(statistics.CurrentLocationIndex()));
    }
}

const CommonLocationInfo& CommonLocationsSettings::NextLocation() const {
    // Only looks ahead: it saves nothing and, unlike CurrentLocation, does not skip a location
    // without levels.
    return LocationByIndex(IndexAfter(StatisticsManager::Instance().CurrentLocationIndex()));
}

int CommonLocationsSettings::LevelNumber(const CommonLocationInfo& location, const CommonLevelInfo& level) const {
    bool isFound = false;
    int before = LevelIndexInLocation(_tutorialLocationInfos, location, level, isFound);
    // For a main location the first call has returned the count of all tutorial levels. With 4 of
    // those, the second level of the first main location is 4 + 1 + 1 = 6.
    if (!isFound) before += LevelIndexInLocation(_locationInfos, location, level, isFound);
    return before + 1;
}

int CommonLocationsSettings::LevelIndexInLocation(const std::vector<CommonLocationInfo>& infos,
                                                  const CommonLocationInfo& location, const CommonLevelInfo& level,
                                                  bool& isFound) {
    int before = 0;
    for (const CommonLocationInfo& info : infos) {
        if (&info == &location) break;
        before += static_cast<int>(info.LevelInfos.size());
    }
    // Compares addresses, not contents, so a copy of a location or level is not found; callers
    // must pass the catalogue's own objects.
    const auto holds = [](const auto& list, const auto& item) {
        return std::ranges::any_of(list, [&](const auto& entry) { return &entry == &item; });
    };
    isFound = holds(infos, location) && holds(location.LevelInfos, level);
    // The subtraction is defined only for pointers into the same array, which the check above has
    // just established.
    return isFound ? before + static_cast<int>(&level - location.LevelInfos.data()) : before;
}

const CommonLevelInfo* CommonLocationsSettings::LevelInfoByName(std::string_view levelName,
                                                                const CommonLocationInfo*& location) const {
    for (const CommonLocationInfo& candidate : _locationInfos) {
        for (const CommonLevelInfo& level : candidate.LevelInfos) {
            // When two entries share a template name, the first in catalogue order wins.
            if (level.LevelTemplateAsset.Name() != levelName) continue;
            location = &candidate;
            return &level;
        }
    }
    location = nullptr;
    return nullptr;
}

void CommonLocationsSettings::RefreshLocations(bool isForce) {
    int number = 0;
    for (CommonLocationInfo& location : _tutorialLocationInfos) location.Refresh(number, isForce);
    // Taken between the two loops, while `number` covers the tutorials alone: 2 tutorial and 5
    // main levels give 2 here and 7 below.
    _tutorialLevelsCount = number;
    for (CommonLocationInfo& location : _locationInfos) location.Refresh(number, isForce);
    _levelsCount = number;
}

// Only a damaged save gets near either end of the range. Past the limit the statistics would read the next index back
// as the same one, so it goes round to the same main location by a smaller number.
int CommonLocationsSettings::IndexAfter(int locationIndex) const {
    // Clamping first makes a negative index count as 0, just as LocationByIndex reads it, so the
    // next one is 1.
    const int next = std::clamp(locationIndex, 0, StatisticsManager::CounterLimit) + 1;
    if (next <= StatisticsManager::CounterLimit) return next;
    const int tutorials = static_cast<int>(_tutorialLocationInfos.size());
    // If the limit were 9, with 2 tutorial and 3 main locations, 10 would become 2 + 8 % 3 = 4,
    // and LocationByIndex takes both to the third main location.
    return tutorials + (next - tutorials) % static_cast<int>(_locationInfos.size());
}

}  // namespace knockabout
