#pragma once

// The long runs. Each has a file of its own, and a line in main.cpp.
namespace knockabout {

class Soak;

void SoakFights(Soak& soak);
void SoakBalance(Soak& soak);
void SoakLevels(Soak& soak);
void SoakMonkeys(Soak& soak);
void SoakKills(Soak& soak);
void SoakDamage(Soak& soak);

}  // namespace knockabout
