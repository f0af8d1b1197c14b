#pragma once

#include <string>
#include <vector>

namespace knockabout {

class Playtest;

/// Where a level stands in the catalogue.
struct LevelPlace {
    std::string Name;
    int Location = 0;
    int Index = 0;
    bool IsTutorial = false;
    bool IsBoss = false;
};

/// The running game's levels: the tutorial, then one round of the main locations.
std::vector<LevelPlace> LevelPlaces();

/// Starts the game again, on saves that have come as far as this level.
void RestartAt(Playtest& game, const LevelPlace& level);

}  // namespace knockabout
