#pragma once

namespace knockabout {

class Playtest;

/// Random taps, double taps, drags, typing and pauses for this much real time. It ends awake, with no finger down, and
/// once no screen is on its way out, unless one takes more than two seconds.
void Monkey(Playtest& game, float seconds);

}  // namespace knockabout
