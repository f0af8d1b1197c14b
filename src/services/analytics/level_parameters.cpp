/*
 * Copies the current level's record into event parameters under the shared level keys.
 */
#include "services/analytics/level_parameters.h"

#include "services/analytics/analytics_keys.h"

namespace knockabout {

void AddLevelParameters(AnalyticsParameters& parameters, const CurrentLevelAnalyticsInfo& level) {
    namespace Keys = AnalyticsKeys::Levels::Parameters;
    // Parameters are reported in the order they are added: those the caller added earlier come
    // first, then level_number, and game_mode closes this block.
    parameters.emplace_back(Keys::Number, level.LevelNumber);
    parameters.emplace_back(Keys::Level, level.LevelName);
    parameters.emplace_back(Keys::Count, level.LevelCount);
    parameters.emplace_back(Keys::Diff, level.LevelDiff);
    parameters.emplace_back(Keys::Loop, level.LevelLoop);
    parameters.emplace_back(Keys::Random, level.LevelRandom);
    parameters.emplace_back(Keys::Type, level.LevelType);
    parameters.emplace_back(Keys::GameMode, level.LevelGameMode);
}

}  // namespace knockabout
