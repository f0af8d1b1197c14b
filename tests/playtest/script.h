#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace knockabout {

class Playtest;

/// A line that is not in the script language.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The lines of the language with what they do, for --help.
extern const char* const ScriptHelp;

/// What one line of a script does. An empty line and one that starts with # do nothing.
std::function<void(Playtest&)> ParseScriptLine(const std::string& line);

}  // namespace knockabout
