#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace knockabout {

class Playtest;

/// How the driver's own player goes about it.
struct PlayStyle {
    /// Parts to take when a row offers them, by id; otherwise it takes any free one.
    std::vector<std::string> Favourites;
    /// Whether it touches the screen during a fight.
    bool Fights = true;
    /// Whether it stops the fatality meter in the perfect zone; left to its aim when not given.
    std::optional<bool> HitsMeter;
};

struct FightResult {
    std::string Level;
    bool IsWon = false;
    float Seconds = 0;  ///< Real time, from the curtain to the kill.
};

/// Plays as a decent person would: it sees the screen, and answers with a finger a moment later.
class Player {
public:
    explicit Player(Playtest& game, PlayStyle style = {}) : _game(game), _style(std::move(style)) {}

    /// From wherever the game is to a level that has started.
    void EnterFight();
    /// Plays the running fight to its first kill.
    FightResult Fight();
    /// From a fight that has been decided until the win or lose screen is up.
    void ReachFinishScreen();
    /// From wherever the game is to the menu's conveyor, finishing a fight that is on.
    void ReturnToMenu();
    std::vector<FightResult> Play(int levels);

private:
    /// Does what comes next outside a fight until the goal is reached.
    void Proceed(const std::function<bool()>& goal, const char* what);
    void TakeNextStep();
    void PickPart();
    void StopMeter();

    Playtest& _game;
    PlayStyle _style;
};

}  // namespace knockabout
