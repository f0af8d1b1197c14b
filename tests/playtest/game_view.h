#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// What the running game looks like from outside. Looking creates nothing and changes nothing.
namespace knockabout {

/// Something that a touch would reach right now.
struct Target {
    std::string Name;  ///< Unique, and without blanks.
    Vector2 ScreenPoint;
};

struct FighterView {
    bool IsPlayer = false;
    float Health = 0;
    Vector3 Center{0};
    bool IsDown = false;
};

std::vector<Target> Targets();
std::optional<Target> FindTarget(std::string_view name);
/// The player's and then the enemy; none until the level is initialised.
std::vector<FighterView> Fighters();

/// "Menu", "Game", "Finish".
std::string GameStateName();
/// The current screen's class, or empty.
std::string ScreenName();
/// The input blocker is not among them.
std::vector<std::string> PopupNames();
bool IsInputBlocked();
/// Whether a screen or a popup is on its way out, which leaves nothing to touch until the next one is in.
bool IsScreenChanging();
/// The current level's template, or empty.
std::string LevelName();
/// From the opening of the curtain to the first kill.
bool IsFightRunning();
bool IsMeterInPerfectZone();
int CompletedLevels();
int Coins();

std::string StateAsJson(int errorCount);
bool IsStateKey(std::string_view key);
bool StateHas(std::string_view key, const std::string& value, int errorCount);

}  // namespace knockabout
