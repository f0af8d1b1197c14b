#pragma once

namespace knockabout {

/// The name of the SQLite file layer that the saves go through: the system's own, except that it refuses to open
/// anything but a regular file (a pipe would hang the game), and counts the writes for `SaveFaults`.
const char* SaveVfs();

}  // namespace knockabout
