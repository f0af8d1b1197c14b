#pragma once

#include <optional>

#include "engine/fields/content_node.h"

namespace knockabout {

class Application;
class Display;

/// How the game takes the signals of a desktop, which SDL leaves alone. Before anything is saved: a hang-up ends the
/// game as SIGTERM does, and a limit on the size of files is a full disk.
void TakeSignals();

/// Runs the application in its window until the player closes it or the process is told to end. The mouse is a
/// finger, and minimising is a phone's going to the background. Content refused on the way ends it too: then it returns
/// the refusal, which is already logged.
std::optional<ContentError> RunOnDesktop(Application& application, Display& display);

}  // namespace knockabout
