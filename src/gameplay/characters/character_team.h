/*
 * Tells which side a fighter is on, with None for neither.
 */
#pragma once

namespace knockabout {

enum class CharacterTeam { None = 0, Enemy = 1, Player = 2 };

}  // namespace knockabout
