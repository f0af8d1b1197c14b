/*
 * Drives the game from a script, given as a file or on standard input, and turns the outcome into
 * an exit status. The options are parsed first; then a file is read whole, while standard input is
 * read as it comes. The loop parses and runs one line at a time against a single Playtest, and the
 * first bad line, failed step or logged error ends the run.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <new>
#include <regex>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/device/system_language.h"
#include "engine/fields/content_node.h"
#include "engine/storage/save_database.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace knockabout {
namespace {

/// Line by line, so that another program can hold a dialogue with the driver.
int RunScript(std::istream& script, Playtest& game) {
    std::string line;
    // The error count is looked at before a line is read, so an error logged while the game
    // started ends the loop with no line run, and is reported below.
    for (int number = 1; game.ErrorCount() == 0 && std::getline(script, line); ++number) {
        try {
            // A line is parsed only when its turn comes, so the lines before a misspelt one have
            // already been played.
            ParseScriptLine(line)(game);
            if (game.ErrorCount() > 0) throw PlaytestFailure("The game logged an error");
        } catch (const ScriptError& error) {
            std::cerr << "line " << number << ": " << line << ": " << error.what() << '\n';
            return BadInputStatus;
        } catch (const std::exception& failure) {
            std::cerr << "line " << number << ": " << line << ": " << failure.what() << '\n' << game.State() << '\n';
            return EXIT_FAILURE;
        }
    }
    if (game.ErrorCount() == 0) return EXIT_SUCCESS;
    std::cerr << "The game logged an error as it started\n" << game.State() << '\n';
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace knockabout

int main(int argc, char** argv) {
    using namespace knockabout;

    PlaytestOptions options;
    std::string scriptFile;
    std::string network = "on";
    CLI::App commandLine("Plays Knockabout without a person, as fast as the machine allows.");
    options.AddTo(commandLine);
    commandLine.add_option("--seed", options.Seed, "The random seed (1)")->type_name("N");
    commandLine.add_option("--fps", options.FrameRate, "Frames a second (60)")->check(CLI::Range(1, 1000));
    commandLine.add_option("--network", network, "Whether the device is online (on)")
        ->check(CLI::IsMember({"on", "off"}));
    commandLine.add_option("--language", options.Language, "The device's language, such as es (en)")
        ->check([](const std::string& code) {
            return LanguageFromCode(code) == SystemLanguage::Unknown ? "not a language that the game knows" : "";
        });
    commandLine.add_option("SCRIPT", scriptFile, "A file, or - for standard input")->required();
    commandLine.footer(ScriptHelp);
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;
    options.HasNetwork = network == "on";

    std::ifstream file(scriptFile);
    // With - the stream has merely tried a file of that name, and its state is ignored. A
    // directory is asked for apart, since on some platforms it opens like a file.
    if (scriptFile != "-" && (!file || std::filesystem::is_directory(scriptFile))) {
        Log::Error("Cannot read {}", scriptFile);
        return BadInputStatus;
    }
    // A script that takes shots starts as the game does, with the window opening while the game starts.
    std::stringstream whole;
    if (scriptFile != "-") whole << file.rdbuf();
    // Matches "  shot a.png" but not "# shot a.png". For standard input the text is still empty
    // here, so the display opens at the first shot instead.
    options.OpensDisplayAtStart = std::regex_search(whole.str(), std::regex("(^|\n) *shot "));
    try {
        Playtest game(options);
        const int status = RunScript(scriptFile == "-" ? std::cin : whole, game);
        App().Quit();
        return status;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return BadInputStatus;
    } catch (const SaveError& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    } catch (const std::bad_alloc&) {
        // A bad_alloc is itself a std::exception, so this handler has to stand before the general
        // one.
        Log::Error("The game ran out of memory.");
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
