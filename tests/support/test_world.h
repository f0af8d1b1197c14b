#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/content/asset_library.h"
#include "engine/scene/component.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace knockabout {

/// The real engine on the real assets, with no window, an empty scene and new saves. Use `App()` to reach it.
class TestWorld : public LogWatch {
public:
    using TypeAdder = std::function<void(TypeRegistry&)>;

    /// `addTypes` registers the test's own components and assets.
    explicit TestWorld(TypeAdder addTypes = {}, std::uint64_t seed = 1);

    Scene& GetScene() { return _application->GetScene(); }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

    /// Quits as a player does and starts again on the same saves, with an empty scene and the added files.
    void Restart();
    /// The same without pausing first, as if the process had been killed.
    void Kill();

    /// Adds or replaces a file under Resources: `AddFile("Templates/Probe.template", "Probe: {}")`.
    void AddFile(const std::string& file, const std::string& text);
    /// A template made from this text.
    SceneObject& Template(const std::string& text);
    /// A copy of such a template in the scene.
    SceneObject& Spawn(const std::string& text) { return Instantiate(Template(text)); }

    /// The first `T` in a spawned tree.
    template <class T>
    T& Spawn(const std::string& text) {
        return *Ref<T>(Spawn(text).GetComponentInChildren<T>(Search::IncludeInactive));
    }

    /// An asset made from this text, which names its type unless the extension does.
    template <class T>
    T& Make(const std::string& text, const std::string& extension = ".asset") {
        return dynamic_cast<T&>(LoadText(text, extension));
    }

    /// The message with which the text is refused, or "" if it loads. The file is called "Fixture", and the message
    /// names it so, without the folder that each fixture has to itself.
    std::string Refusal(const std::string& text, const std::string& extension = ".template");

    void SetFrameRate(float framesPerSecond) { _frameTime = 1 / framesPerSecond; }
    void Step(int frames = 1);
    /// Runs frames for this much real time.
    void Run(float seconds);
    /// False when the time is up first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

private:
    Asset& LoadText(const std::string& text, const std::string& extension);

    TemporaryFolder _dataFolder;
    ApplicationSetup _setup;
    std::vector<std::pair<std::string, std::string>> _addedFiles;
    std::unique_ptr<Application> _application;
    float _frameTime = 1.0f / 60;
    int _fixtureCount = 0;
};

}  // namespace knockabout
