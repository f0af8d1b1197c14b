#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace knockabout {

class AnimationSystem;
class AssetLibrary;
class AudioSystem;
class Device;
class Display;
class DrawingWarmUp;
class GameTime;
class HttpClient;
class InputState;
class LayerTable;
class PhysicsWorld;
class PreferenceStore;
class RandomSource;
class Renderer;
class RoutineScheduler;
class SaveStore;
class Scene;
class Sdks;
class TweenRunner;
class TypeRegistry;
class UiSystem;

/// Everything that an application takes from outside.
struct ApplicationSetup {
    std::filesystem::path AssetsFolder;
    std::filesystem::path StreamingFolder;  ///< Files that the build writes.
    std::filesystem::path DataFolder;       ///< Saves.
    /// Adds the game's content types to the engine's.
    std::function<void(TypeRegistry&)> RegisterTypes;
    std::uint64_t Seed = 1;
    glm::ivec2 ScreenSize{540, 960};
    /// Whether to use the machine's sound card, vibrator, calendar, language and network status. Without, the
    /// application sees a made-up device that is the same in every run.
    bool UsesRealDevice = false;
};

/// Owns the world: the scene, the engine's systems and every singleton. There is one at a time, and a new one starts
/// from nothing. Its host feeds it time and input.
class Application {
public:
    explicit Application(ApplicationSetup setup);
    Application(const Application&) = delete;
    ~Application();

    const ApplicationSetup& Setup() const { return _setup; }
    GameTime& Time();
    RandomSource& Random();
    InputState& Input();
    Scene& GetScene();
    AssetLibrary& Assets();
    const LayerTable& Layers();
    RoutineScheduler& Routines();
    TweenRunner& Tweens();
    SaveStore& Saves();
    PreferenceStore& Preferences();
    Device& GetDevice();
    HttpClient& Http();
    AudioSystem& Audio();
    PhysicsWorld& Physics();
    AnimationSystem& Animation();
    Renderer& Rendering();
    UiSystem& Ui();
    Sdks& GetSdks();

    /// The application's own `T`, default-constructed on first use: what would otherwise be a static variable.
    template <class T>
    T& Local() {
        static const std::size_t slot = NewLocalSlot();
        if (slot >= _locals.size() || !_locals[slot]) KeepLocal(slot, std::make_shared<T>());
        return *static_cast<T*>(_locals[slot]);
    }

    /// In pixels.
    Vector2 ScreenSize() const { return _setup.ScreenSize; }
    void SetScreenSize(glm::ivec2 size) { _setup.ScreenSize = glm::max(size, 1); }

    /// Replaces the scene's objects, but for the kept ones, by those of Scenes/NAME.scene, which start in the next
    /// frame.
    void LoadScene(std::string_view name);
    /// Runs one frame that took `realDelta` seconds, and draws it if there is a display. True when it drew a picture to
    /// show, which it does not in the background, nor in the frame that starts a loaded scene: what that frame makes
    /// has yet to live through one, and would show as it stands before any time has passed, every fade and blend at
    /// its start.
    bool RunFrame(float realDelta, Display* display = nullptr);
    /// Draws the world as it stands.
    void Draw(Display& display);
    /// Has the graphics driver compile some of what every picture draws on other threads, while the game starts. Asked
    /// once the window is open, so that the two do not hold each other up.
    void WarmUpDrawing();
    /// The one that `WarmUpDrawing` started, if any.
    DrawingWarmUp* GetDrawingWarmUp() const { return _drawingWarmUp.get(); }

    /// In the background no frame runs, and the first one afterwards takes the whole time away.
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused);
    /// Losing the focus cancels the touches.
    void SetFocus(bool hasFocus);
    /// Pauses and then quits, as a phone does: the game saves on pause.
    void Quit();

private:
    struct Systems;

    static std::size_t NewLocalSlot();
    void KeepLocal(std::size_t slot, std::shared_ptr<void> local);

    ApplicationSetup _setup;
    std::unique_ptr<Systems> _systems;
    std::vector<void*> _locals;
    std::vector<std::shared_ptr<void>> _ownedLocals;
    bool _isPaused = false;
    bool _isSceneStarting = false;
    bool _hasFocus = true;
    float _timeAway = 0;
    std::unique_ptr<DrawingWarmUp> _drawingWarmUp;
};

/// The running application.
Application& App();

}  // namespace knockabout
