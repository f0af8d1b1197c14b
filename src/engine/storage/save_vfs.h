#pragma once

namespace knockabout {

/// The name of the SQLite file layer that the saves go through: the system's own, except that it counts the writes for
/// `SaveFaults`. Once it is there, SQLite opens nothing but regular files and folders, and never waits to open one (a
/// pipe would hang the game).
const char* SaveVfs();

}  // namespace knockabout
