#pragma once

namespace knockabout {

struct Options;

/// Brings the game into the running application. It boots in the first frame.
void StartGame(const Options& options);

}  // namespace knockabout
