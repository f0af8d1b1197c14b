#pragma once

namespace knockabout {

/// The game goes round Menu, Game, Finish; the others are there for content to name.
enum class GameState {
    None = 0,
    Menu = 1,
    Game = 2,
    Shop = 3,
    Loading = 4,
    LevelsScreen = 5,
    Finish = 6,
    Guns = 7,
    Revive = 8,
};

}  // namespace knockabout
