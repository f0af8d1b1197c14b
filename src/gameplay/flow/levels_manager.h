#pragma once

#include "gameplay/levels/common_levels_manager.h"

namespace knockabout {

/// The game's director: it also pays for a win, and after a level brings up the win or the lose screen.
class LevelsManager final : public CommonLevelsManager {
private:
    void CurrentLevelOnOnLevelDecided(const CommonLevelFinishInfo& info) override;
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) override;
};

}  // namespace knockabout
