/*
 * Runs the whole application on a data folder of its own, advancing it by frames of a fixed
 * length. The setup and the added files are kept here, outside the application, so that it can be
 * rebuilt over the same saves.
 */
#include "support/test_world.h"

#include <cmath>
#include <regex>

#include "app/options.h"
#include "app/types/game_types.h"
#include "engine/content/template.h"

namespace knockabout {

TestWorld::TestWorld(TypeAdder addTypes, std::uint64_t seed) : _setup(Options{.DataFolder = DataFolder()}.ToSetup()) {
    _setup.Seed = seed;
    // Stored in the setup so that each rebuilt application registers the same types, the game's
    // own first.
    _setup.RegisterTypes = [addTypes = std::move(addTypes)](TypeRegistry& types) {
        RegisterGameTypes(types);
        Invoke(addTypes, types);
    };
    _application = std::make_unique<Application>(_setup);
}

void TestWorld::Restart() {
    _application->Quit();
    Kill();
}

// Skips Quit, unlike Restart. The old application is gone before the new one starts, and the new
// one needs the added files again.
void TestWorld::Kill() {
    _application.reset();
    _application = std::make_unique<Application>(_setup);
    for (const auto& [file, text] : _addedFiles) _application->Assets().AddFile(file, text);
}

void TestWorld::AddFile(const std::string& file, const std::string& text) {
    _addedFiles.emplace_back("Resources/" + file, text);
    _application->Assets().AddFile(_addedFiles.back().first, text);
}

SceneObject& TestWorld::Template(const std::string& text) {
    return Make<knockabout::Template>(text, ".template").Root();
}

std::string TestWorld::Refusal(const std::string& text, const std::string& extension) {
    try {
        LoadText(text, extension);
        return "";
    } catch (const ContentError& error) {
        // Drops the numbered folder, so the message doesn't depend on how many texts were loaded
        // before: "Resources/Fixtures/3/Fixture.template" becomes "Fixture.template".
        return std::regex_replace(error.what(), std::regex(R"(^Resources/Fixtures/\d+/)"), "");
    }
}

void TestWorld::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _application->RunFrame(_frameTime);
}

// Rounds to whole frames: half a second at 60 frames a second is 30.
void TestWorld::Run(float seconds) {
    Step(static_cast<int>(std::lround(seconds / _frameTime)));
}

// The condition is tested before each frame, so one that already holds runs none, and once more
// after the last.
bool TestWorld::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (long frame = std::lround(seconds / _frameTime); frame > 0 && !condition(); --frame) Step();
    return condition();
}

Asset& TestWorld::LoadText(const std::string& text, const std::string& extension) {
    // The counter gives each text a path of its own, so two fixtures never share one.
    const std::string file = fmt::format("Fixtures/{}/Fixture{}", ++_fixtureCount, extension);
    AddFile(file, text);
    return _application->Assets().LoadFile("Resources/" + file);
}

}  // namespace knockabout
