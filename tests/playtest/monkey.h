#pragma once

namespace knockabout {

class Playtest;

/// Random taps, double taps, drags, typing and pauses for this much real time. It ends awake and with no finger down.
void Monkey(Playtest& game, float seconds);

}  // namespace knockabout
