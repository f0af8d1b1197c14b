/*
 * Starts the built game as a child process and judges it by its exit status and by what it prints.
 * Status 2 answers a mistake in the arguments, 1 a refusal of content, assets, a scene or saves
 * already in use, and 0 an orderly end. The saves of a run go to a temporary folder handed over
 * with --data-dir. SDL's offscreen and dummy drivers stand in for a screen and a sound card where
 * a run may get that far.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/build_info.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace knockabout {
namespace {

using testing::HasSubstr;

TEST(CommandLine, AMistakeGetsOneLineAndStatusTwo) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--size", "540"}, "WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "WIDTHxHEIGHT"},
        {{"--size", "540x960px"}, "WIDTHxHEIGHT"},
    };
    const TemporaryFolder saves;
    // Each case is copied, not referenced, because the insert below changes its arguments.
    for (auto [arguments, complaint] : cases) {
        arguments.insert(arguments.begin(), {BuiltProgram("knockabout"), "--data-dir", saves.Path()});
        const ProcessResult result = ChildProcess(arguments).Wait();
        EXPECT_EQ(result.Status, 2) << complaint;
        EXPECT_THAT(result.Errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(result.Errors, '\n'), 1) << result.Errors;
    }
}

// Nobody may be at a terminal to read it, so the game ends on it, and on nothing that follows from it, instead of
// showing a window with nothing in it. Here there is no desktop for the box that it shows as well.
TEST(CommandLine, ContentRefusedOnceTheWindowIsOpenEndsTheGameOnItsLineWithStatusOne) {
    const TemporaryFolder copy;
    std::filesystem::copy(DefaultAssetsFolder(), copy.Path(), std::filesystem::copy_options::recursive);
    std::string fight = ReadWholeFile(copy.Path() / "Resources/Levels/Fight.template");
    const std::size_t typo = fight.find("minForce");
    const auto line = 1 + std::count(fight.begin(), fight.begin() + static_cast<std::ptrdiff_t>(typo), '\n');
    const std::string english = ReadWholeFile(copy.Path() / "Resources/Texts/English.tsv");
    // Takes one entry out together with its line break. The tab in the search keeps a longer key
    // that begins the same from matching.
    const auto without = [&](const std::string& key) {
        std::string table = english;
        const std::size_t entry = table.find(key + '\t');
        return table.erase(entry, table.find('\n', entry) + 1 - entry);
    };
    // The menu's level number reads the first text, and only the win screen the second.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Levels/Fight.template", fight.replace(typo, 8, "minForse"),
         fmt::format("Resources/Levels/Fight.template:{}: Level.minForse: no such field", line)},
        {"Texts/English.tsv", "menu.play\tPLAY\n\x89PNG\r\n\x1a\n", "Resources/Texts/English.tsv:2: is not UTF-8 text"},
        {"Texts/English.tsv", "", "Resources/Texts/English.tsv:1: holds no texts"},
        {"Texts/English.tsv", without("level.format"), "Resources/Texts/English.tsv:1: has no text for level.format"},
        {"Texts/English.tsv", without("finish.win"), "Resources/Texts/English.tsv:1: has no text for finish.win"},
    };
    for (const auto& [file, text, refusal] : cases) {
        const std::filesystem::path path = copy.Path() / "Resources" / file;
        const std::string original = ReadWholeFile(path);
        // The stream is a temporary, so the file is flushed and closed before the game starts to
        // read it.
        std::ofstream(path, std::ios::binary) << text;
        const TemporaryFolder saves;
        // A game that kept running would be killed after 60 seconds and fail on its status,
        // instead of hanging the tests.
        const ProcessResult result =
            ChildProcess({"timeout", "-s", "KILL", "60", "env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                          BuiltProgram("knockabout"), "--assets", copy.Path(), "--data-dir", saves.Path()})
                .Wait();
        EXPECT_EQ(result.Status, 1) << file;
        EXPECT_EQ(result.Errors, "error: " + refusal + "\n");
        // Puts the file back, so that the next case meets one mistake and not two.
        std::ofstream(path, std::ios::binary) << original;
    }
}

TEST(CommandLine, AssetsOrASceneThatAreNotThereAreRefusedLikeBadContent) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--assets", "/nowhere"}, "The game's assets are not in /nowhere: it has no project.yaml"},
        {{"--scene", "../project"}, "There is no scene named \"../project\""},
    };
    const TemporaryFolder saves;
    for (auto [arguments, refusal] : cases) {
        arguments.insert(arguments.begin(),
                         {"env", "SDL_VIDEODRIVER=offscreen", BuiltProgram("knockabout"), "--data-dir", saves.Path()});
        const ProcessResult result = ChildProcess(arguments).Wait();
        // The arguments are well formed but name something that isn't there, so the status is 1
        // and not 2.
        EXPECT_EQ(result.Status, 1) << refusal;
        EXPECT_EQ(result.Errors, "error: " + refusal + "\n");
    }
}

// Each would write its own progress over the other's. The first holds the saves until it ends, however it ends.
TEST(CommandLine, ASecondGameOnTheSameSavesIsRefusedWhileTheFirstRuns) {
    const TemporaryFolder data;
    // Begins with variables for env, so a command ending in env has to come before it; start()
    // puts the two together.
    const std::vector<std::string> game = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                           BuiltProgram("knockabout"), "--data-dir", data.Path()};
    const auto start = [&](std::vector<std::string> command) {
        command.insert(command.end(), game.begin(), game.end());
        return command;
    };
    const std::filesystem::path saves = data.Path() / "saves";
    const auto waitForSaves = [&] {
        // Looks every 100 ms, up to 600 times, so it gives up after about a minute.
        for (int wait = 0; wait < 600 && !std::filesystem::exists(saves / "Default.save"); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::filesystem::exists(saves / "Default.save");
    };
    // Not run under timeout: env replaces itself with the game, so the signals below reach the
    // game itself.
    ChildProcess first(start({"env"}));
    ASSERT_TRUE(waitForSaves());
    // Also from another data folder whose saves lead to the same.
    const TemporaryFolder other;
    std::filesystem::create_directory_symlink(saves, other.Path() / "saves");
    for (const std::filesystem::path& folder : {data.Path(), other.Path()}) {
        std::vector<std::string> second = start({"timeout", "-s", "KILL", "60", "env"});
        // The data folder is the last argument. The refusal must name the saves through the folder
        // given here, not through the place its link leads to.
        second.back() = folder;
        const ProcessResult refused = ChildProcess(second).Wait();
        EXPECT_EQ(refused.Status, 1) << folder;
        EXPECT_EQ(refused.Errors, fmt::format("error: Knockabout is already running on the saves in {}\n",
                                              (folder / "saves").string()));
    }

    first.Signal(SIGKILL);
    first.Wait();
    // Without this the first game's file would satisfy waitForSaves() before the third game had
    // written anything.
    std::filesystem::remove_all(saves);
    ChildProcess third(start({"env"}));
    EXPECT_TRUE(waitForSaves());
    // Unlike SIGKILL, SIGTERM can be handled, and the game is expected to end on it with status 0.
    third.Signal(SIGTERM);
    EXPECT_EQ(third.Wait().Status, 0);
}

TEST(CommandLine, HelpAndVersionNeedNoWindow) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Knockabout 1."}}) {
        const ProcessResult result = ChildProcess({BuiltProgram("knockabout"), option}).Wait();
        EXPECT_EQ(result.Status, 0);
        EXPECT_THAT(result.Output, HasSubstr(text));
    }
}

}  // namespace
}  // namespace knockabout
