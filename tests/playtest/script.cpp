/*
 * Turns one line of a playtest script into an action to be run on a Playtest later.
 * ParseScriptLine splits off the command, ParseCommand takes its arguments from the same Words and
 * captures them by value, and words left over are an error. Bad commands, numbers and keys thus
 * throw a ScriptError before the line has touched the game.
 */
#include "playtest/script.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

using Action = std::function<void(Playtest&)>;

/// The words of a line, taken one by one.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Skipping the blanks first makes trailing ones count as the end.
    bool IsAtEnd() { return (_stream >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(_stream >> word)) throw ScriptError("a word is missing");
        return word;
    }

    // Keeps blanks inside the text and after it. At the end of the line it gives an empty string,
    // so a bare "type" submits an empty text.
    std::string Rest() {
        std::string rest;
        std::getline(_stream >> std::ws, rest);
        return rest;
    }

    float Number(float max = 1e7f) {
        std::istringstream word(Word());
        float number = 0;
        // The whole word has to be the number: "1.5" passes, "1.5s" stops at the s, short of the
        // end, and "-1" is below 0.
        if (!(word >> number) || !word.eof() || number < 0 || number > max) {
            throw ScriptError(fmt::format("expected a number from 0 to {}", max));
        }
        return number;
    }

    // Braces evaluate from left to right, so X is read before Y; parentheses would leave the order
    // open.
    Vector2 Place() { return {Number(1), Number(1)}; }

private:
    std::istringstream _stream;
};

Action ParseCommand(const std::string& command, Words& words) {
    if (command == "wait") return [seconds = words.Number()](Playtest& game) { game.Wait(seconds); };
    if (command == "until") {
        const std::string key = words.Word();
        // A misspelt key is refused here instead of running into the timeout.
        if (!IsStateKey(key)) throw ScriptError(fmt::format("the state has no \"{}\"", key));
        const std::string value = words.Word();
        const float seconds = words.IsAtEnd() ? 60 : words.Number();
        return [=](Playtest& game) { game.Until(key, value, seconds); };
    }
    if (command == "tap") return [name = words.Word()](Playtest& game) { game.Tap(name); };
    if (command == "down") return [place = words.Place()](Playtest& game) { game.Down(place); };
    if (command == "move") return [place = words.Place()](Playtest& game) { game.Move(place); };
    // A std::function calls a member pointer on the Playtest that it is given.
    if (command == "up") return &Playtest::Up;
    if (command == "type") return [text = words.Rest()](Playtest& game) { game.Type(text); };
    if (command == "pause") return &Playtest::Pause;
    if (command == "resume") return &Playtest::Resume;
    if (command == "fight") return [](Playtest& game) { Player(game).EnterFight(); };
    // The count is rounded, so 2.5 plays three levels and 0 none. The Player is new for each
    // command, but its dice are the Playtest's and roll on.
    if (command == "play") return [count = std::lround(words.Number())](Playtest& game) { Player(game).Play(count); };
    if (command == "monkey") return [seconds = words.Number()](Playtest& game) { Monkey(game, seconds); };
    if (command == "shot") {
        if (words.IsAtEnd()) throw ScriptError("a file is missing");
        return [file = words.Rest()](Playtest& game) { game.Shot(file); };
    }
    // Flushed, so that another program can hold a dialogue with the driver.
    if (command == "state") return [](Playtest& game) { std::cout << game.State() << "\n" << std::flush; };
    throw ScriptError("no such command");
}

}  // namespace

const char* const ScriptHelp = R"(Lines of a script:
  wait SECONDS               run frames for that much real time
  until KEY VALUE [SECONDS]  run until the state has that value under that key, or in that list (60 s)
  tap NAME                   touch the target of that name
  down X Y, move X Y, up     one finger; X and Y from 0 to 1, from the top left
  type TEXT                  replace the text of the focused input field
  pause, resume              send the game to the background and back
  fight                      from the menu: pick a part in each row and Play, until the level has started
  play N                     play until N more levels have ended and the menu is back
  monkey SECONDS             random taps, double taps, drags and pauses
  shot FILE                  write the frame as a PNG
  state                      print the state as one line of JSON
A script file with a shot in it opens the display as it starts, as the game opens its window.)";

Action ParseScriptLine(const std::string& line) {
    Words words(line);
    // A blank line is treated as a comment, and gives an action that does nothing.
    const std::string command = words.IsAtEnd() ? "#" : words.Word();
    if (command.starts_with('#')) return [](Playtest&) {};
    Action action = ParseCommand(command, words);
    // "tap Play now" fails here, when the tap has been parsed but not run.
    if (!words.IsAtEnd()) throw ScriptError("too many words");
    return action;
}

}  // namespace knockabout
