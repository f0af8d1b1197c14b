#pragma once

#include "gameplay/levels/common_levels_manager.h"

namespace knockabout {

/// The game's director: after a level it also brings up the win or the lose screen.
class LevelsManager final : public CommonLevelsManager {
private:
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) override;
};

}  // namespace knockabout
