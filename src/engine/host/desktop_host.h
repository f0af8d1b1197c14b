#pragma once

namespace knockabout {

class Application;
class Display;

/// Runs the application in its window until the player closes it or the process is told to end. The mouse is a
/// finger, and minimising is a phone's going to the background.
void RunOnDesktop(Application& application, Display& display);

}  // namespace knockabout
