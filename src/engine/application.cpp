#include "engine/application.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/content/asset_library.h"
#include "engine/core/random_source.h"
#include "engine/device/device.h"
#include "engine/device/http_client.h"
#include "engine/drawing_warm_up.h"
#include "engine/engine_types.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/sdk/sdks.h"
#include "engine/storage/preference_store.h"
#include "engine/time/game_time.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_system.h"

namespace knockabout {
namespace {

Application* running = nullptr;

/// Makes `App()` answer from before the first system is made until the last is gone.
struct RunningMark {
    explicit RunningMark(Application& application) {
        if (running) throw std::logic_error("An application is running already");
        running = &application;
    }
    RunningMark(const RunningMark&) = delete;
    ~RunningMark() { running = nullptr; }
};

TypeRegistry AllTypes(const ApplicationSetup& setup) {
    TypeRegistry types;
    RegisterEngineTypes(types);
    Invoke(setup.RegisterTypes, types);
    return types;
}

/// Behind a full-screen advertisement the game stands still: only real time passes, and only touches are handled.
void RunCoveredFrame(Application& application, float realDelta, Display* display) {
    GameTime& time = application.Time();
    const float scale = time.Scale();
    time.SetScale(0);
    time.Advance(realDelta);
    time.SetScale(scale);

    application.Input().BeginFrame();
    application.Ui().DispatchInput();
    application.Ui().UpdateLayout();
    if (display) application.Draw(*display);
}

}  // namespace

/// Each may use those above it. None may call `App()` while it is being made.
struct Application::Systems {
    Application& Owner;
    RunningMark Mark{Owner};
    const ApplicationSetup& Setup = Owner.Setup();

    AssetLibrary Assets{Setup.AssetsFolder, AllTypes(Setup)};
    GameTime Time{Assets.Settings().FixedStep, Assets.Settings().MaxFrameDelta};
    RandomSource Random{Setup.Seed};
    InputState Input{};
    SaveStore Saves{Setup.DataFolder};
    PreferenceStore Preferences{Setup.DataFolder, Saves};
    Device Phone{Setup.UsesRealDevice ? DeviceProfile::ThisMachine() : DeviceProfile{}};
    HttpClient Http{};
    AudioSystem Audio{Setup.UsesRealDevice};
    PhysicsWorld Physics{Assets.Load<PhysicsSettings>("Engine/Physics")};
    AnimationSystem Animation{};
    Renderer Rendering{};
    UiSystem Ui{Rendering};
    Sdks Services{Setup.DataFolder};

    TweenRunner Tweens{};
    RoutineScheduler Routines{Time};
    Scene World{};
};

Application::Application(ApplicationSetup setup) : _setup(std::move(setup)), _systems(new Systems{*this}) {
    Time().SetTargetFrameRate(Assets().Settings().TargetFrameRate);
}

Application::~Application() {
    GetScene().Clear();
    while (!_ownedLocals.empty()) {
        const std::shared_ptr<void> last = std::move(_ownedLocals.back());
        _ownedLocals.pop_back();
        std::ranges::replace(_locals, last.get(), static_cast<void*>(nullptr));
    }
}

bool Application::RunFrame(float realDelta, Display* display) {
    if (_isPaused) {
        _timeAway += realDelta;
        return false;
    }
    Systems& systems = *_systems;
    realDelta += std::exchange(_timeAway, 0);
    // Before this frame asks for its own, so that the last frame's can still be drawn after it.
    systems.Rendering.Lines().Advance(realDelta);
    systems.Phone.Advance(realDelta);
    systems.Services.Advance(realDelta);
    systems.Audio.SetIsSuspended(systems.Services.IsCoveringGame());
    if (systems.Services.IsCoveringGame()) {
        RunCoveredFrame(*this, realDelta, display);
        systems.Saves.Commit();
        return display != nullptr;
    }
    Display* const drawn = std::exchange(_isSceneStarting, false) ? nullptr : display;

    const int physicsSteps = systems.Time.Advance(realDelta);
    systems.Audio.Advance(realDelta);
    systems.Assets.CompleteRequests();

    systems.Input.BeginFrame();
    systems.Ui.DispatchInput();

    // A hit may change the step for slow motion, but this frame's steps were counted in the present length.
    const float step = systems.Time.FixedStep();
    for (int i = 0; i < physicsSteps; ++i) {
        systems.World.RunPhysicsStep();
        systems.Physics.Step(step);
    }
    systems.Physics.Interpolate(systems.Time.StepFraction());

    systems.World.RunFrame();
    systems.Tweens.Advance(systems.Time);
    systems.Routines.ResumeFrameWaits();
    systems.Animation.Advance(systems.Time);

    systems.World.RunLateFrame();
    systems.Animation.CatchUp();

    systems.Ui.UpdateLayout();
    if (drawn) Draw(*drawn);
    systems.Routines.ResumeEndOfFrameWaits();
    systems.World.RemoveDestroyed();
    // What the frame saved, destruction included, goes to the disk as one.
    systems.Saves.Commit();
    return drawn != nullptr;
}

void Application::Draw(Display& display) {
    display.MakeCurrent();
    SetScreenSize(display.Size());
    Ui().UpdateLayout();
    if (!_drawingWarmUp || _drawingWarmUp->IsFinished()) return Rendering().Draw();
    // The first frame draws the shadows while the rest is compiled on the side, and readies the display while it waits;
    // one with no camera finishes the warm-up all the same. Later ones leave it to end on its own.
    Rendering().Draw([&] { _drawingWarmUp->Finish([&] { display.ShowBlank(); }); });
}

void Application::WarmUpDrawing() {
    if (_drawingWarmUp) return;
    // It only saves time: short of threads, the first frame compiles everything itself.
    try {
        _drawingWarmUp = std::make_unique<DrawingWarmUp>(Rendering().Quality());
    } catch (const std::system_error&) {
    }
}

void Application::LoadScene(std::string_view name) {
    GetScene().Replace(Assets().LoadScene(name));
    _isSceneStarting = true;
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    if (isPaused) Input().CancelTouches();
    if (isPaused) Audio().SetIsSuspended(true);
    GetScene().Broadcast([&](Component& component) { component.OnPause(isPaused); });
    // A phone may end a paused game without a word.
    if (isPaused) Saves().Flush();
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) Input().CancelTouches();
    GetScene().Broadcast([&](Component& component) { component.OnFocus(hasFocus); });
}

void Application::Quit() {
    SetPaused(true);
    GetScene().Broadcast(&Component::OnQuit);
    Saves().Flush();
}

std::size_t Application::NewLocalSlot() {
    static std::size_t count = 0;
    return count++;
}

void Application::KeepLocal(std::size_t slot, std::shared_ptr<void> local) {
    if (slot >= _locals.size()) _locals.resize(slot + 1);
    _locals[slot] = local.get();
    _ownedLocals.push_back(std::move(local));
}

GameTime& Application::Time() {
    return _systems->Time;
}

RandomSource& Application::Random() {
    return _systems->Random;
}

InputState& Application::Input() {
    return _systems->Input;
}

Scene& Application::GetScene() {
    return _systems->World;
}

AssetLibrary& Application::Assets() {
    return _systems->Assets;
}

const LayerTable& Application::Layers() {
    return _systems->Assets.Settings().Layers;
}

RoutineScheduler& Application::Routines() {
    return _systems->Routines;
}

TweenRunner& Application::Tweens() {
    return _systems->Tweens;
}

SaveStore& Application::Saves() {
    return _systems->Saves;
}

PreferenceStore& Application::Preferences() {
    return _systems->Preferences;
}

Device& Application::GetDevice() {
    return _systems->Phone;
}

HttpClient& Application::Http() {
    return _systems->Http;
}

AudioSystem& Application::Audio() {
    return _systems->Audio;
}

PhysicsWorld& Application::Physics() {
    return _systems->Physics;
}

AnimationSystem& Application::Animation() {
    return _systems->Animation;
}

Renderer& Application::Rendering() {
    return _systems->Rendering;
}

UiSystem& Application::Ui() {
    return _systems->Ui;
}

Sdks& Application::GetSdks() {
    return _systems->Services;
}

Application& App() {
    if (!running) throw std::logic_error("No application is running");
    return *running;
}

}  // namespace knockabout
