#pragma once

#include "framework/ui/screens/screen_base.h"

namespace knockabout {

/// What lies over the workshop: the level, the player's name and the ways into the shops.
class MenuScreen final : public ScreenBase {};

}  // namespace knockabout
