#pragma once

namespace knockabout {

/// Where in the menu the player is. The workshop's animator knows these by their numbers.
enum class MenuState { None = 0, Factory = 1, SetsShop = 2, FatalityShop = 3 };

}  // namespace knockabout
