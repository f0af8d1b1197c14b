/*
 * Flattens the catalogue's locations into one list of levels, each with its place, and starts the
 * game again at a place by writing its two indices to the statistics.
 */
#include "playtest/level_choice.h"

#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"
#include "playtest/playtest.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {

std::vector<LevelPlace> LevelPlaces() {
    const CommonLocationsSettings& catalogue = CommonLevelsManager::Instance().CurrentLocationsSettings();
    const auto locationCount = std::ssize(catalogue.TutorialLocationInfos()) + std::ssize(catalogue.LocationInfos());
    std::vector<LevelPlace> places;
    for (int location = 0; location < locationCount; ++location) {
        // The index starts from 0 again in each location, so only location and index together tell
        // where a level is.
        for (int index = 0; const CommonLevelInfo& level : catalogue.LocationByIndex(location).LevelInfos) {
            places.push_back(
                {level.Name, location, index++, catalogue.IsTutorialIndex(location), level.Type == LevelTypes::Boss});
        }
    }
    return places;
}

void RestartAt(Playtest& game, const LevelPlace& level) {
    // Both indices go in before Restart, which quits and then boots on the same saves.
    StatisticsManager::Instance().SetCurrentLocationIndex(level.Location);
    StatisticsManager::Instance().SetCurrentLocationLevelIndex(level.Index);
    game.Restart();
}

}  // namespace knockabout
