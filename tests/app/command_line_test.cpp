#include <gmock/gmock.h>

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
        {{"--scene", "../project"}, "no scene named"},
        {{"--assets", "/nowhere"}, "assets are not in /nowhere"},
    };
    const TemporaryFolder saves;
    for (auto [arguments, complaint] : cases) {
        arguments.insert(arguments.begin(), {BuiltProgram("knockabout"), "--data-dir", saves.Path()});
        const ProcessResult result = ChildProcess(arguments).Wait();
        EXPECT_EQ(result.Status, 2) << complaint;
        EXPECT_THAT(result.Errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(result.Errors, '\n'), 1) << result.Errors;
    }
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
