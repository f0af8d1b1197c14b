/*
 * Runs the game frame by frame and feeds it one finger, key strokes and pauses. Step is the one
 * place that runs a frame: waiting, touching and typing go through it, and it calls the watcher
 * afterwards. Boot builds the application for the first start and for restarts alike, while the
 * display, the dice and the logged errors live on between them.
 */
#include "playtest/playtest.h"

#include <cmath>
#include <utility>

#include "app/start_up.h"
#include "engine/content/asset_library.h"
#include "engine/device/device.h"
#include "engine/host/desktop_host.h"
#include "engine/input/input_state.h"
#include "engine/render/display.h"
#include "playtest/script.h"

namespace knockabout {
namespace {

constexpr int Finger = 0;

Vector2 ToScreenPoint(Vector2 place) {
    return Vector2(place.x, 1 - place.y) * App().ScreenSize();
}

}  // namespace

// The dice get the complement of the seed, which keeps them apart from the game, whose seed Boot
// passes on as it is. An empty data folder becomes a temporary one, held by a member declared
// before the application and so outliving it.
Playtest::Playtest(PlaytestOptions options)
    : _options(std::move(options)),
      _log([this](Log::Level level, std::string_view message) {
          if (level == Log::Level::Error) _errors.emplace_back(message);
          if (level != Log::Level::Info) _log.PassOn(level, message);
      }),
      _dice(~_options.Seed) {
    if (_options.DataFolder.empty()) _options.DataFolder = _temporarySaves.emplace().Path();
    TakeSignals();
    Boot();
}

// Defined here, where Display is a complete type, as its unique_ptr needs in order to destroy it.
Playtest::~Playtest() = default;

void Playtest::Run(std::string_view script) {
    while (!script.empty()) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // Drops the line and its newline. The cap is for a last line without one: "up\nup" loses 3
        // characters, then 2.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        try {
            ParseScriptLine(std::string(line))(*this);
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(fmt::format("{}: {}\n{}", line, failure.what(), State()));
        }
    }
}

void Playtest::Step() {
    if (_application->RunFrame(FrameTime(), _drawsEveryFrame ? &GetDisplay() : nullptr)) GetDisplay().Present();
    if (_watcher) _watcher();
}

void Playtest::Wait(float seconds) {
    // Rounds to whole frames: at 60 a second, 0.25 s is 15 frames and 0.005 s is none.
    for (long frame = std::lround(seconds * _options.FrameRate); frame > 0; --frame) Step();
}

void Playtest::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The condition is looked at before the first frame and after the last, so one that already
    // holds costs no frame, even with 0 seconds.
    for (long frame = std::lround(seconds * _options.FrameRate); !condition(); --frame) {
        if (frame <= 0) throw PlaytestFailure(fmt::format("Timed out waiting for {}", what));
        Step();
    }
}

void Playtest::Until(const std::string& key, const std::string& value, float seconds) {
    Until([&] { return StateHas(key, value, ErrorCount()); }, key + " " + value, seconds);
}

void Playtest::Tap(std::string_view target) {
    Up();
    // Looked up only after Up, which may run a frame and so change what a touch reaches.
    const std::optional<Target> found = FindTarget(target);
    if (!found) throw PlaytestFailure(fmt::format("No touch reaches \"{}\"", target));
    Press(found->ScreenPoint);
    Up();
}

void Playtest::TapWhenReady(const std::string& target, float seconds) {
    std::optional<Target> last;
    // Needs two looks in a row that find the target less than 2 apart on the screen. The first
    // look has nothing to compare with, so at least one frame runs.
    const auto isAtRest = [&] {
        const std::optional<Target> before = std::exchange(last, FindTarget(target));
        return before && last && glm::distance(before->ScreenPoint, last->ScreenPoint) < 2;
    };
    Until(isAtRest, target, seconds);
    Tap(target);
}

void Playtest::Down(Vector2 place) {
    Up();
    Press(ToScreenPoint(place));
}

void Playtest::Move(Vector2 place) {
    if (!_finger) throw PlaytestFailure("No finger is down");
    _finger = ToScreenPoint(place);
    App().Input().Move(Finger, *_finger);
    Step();
}

void Playtest::Up() {
    if (!_finger) return;
    App().Input().Release(Finger, *std::exchange(_finger, std::nullopt));
    Step();
}

void Playtest::Type(std::string text) {
    if (!App().Input().IsTyping()) throw PlaytestFailure("No input field has the focus");
    App().Input().Type({KeyStroke::Kind::Clear});
    App().Input().Type({KeyStroke::Kind::Text, std::move(text)});
    App().Input().Type({KeyStroke::Kind::Submit});
    Step();
}

void Playtest::Pause() {
    // Forgotten without a Release, so a later Up does nothing.
    _finger.reset();
    _application->SetFocus(false);
    _application->SetPaused(true);
}

void Playtest::Resume() {
    _application->SetPaused(false);
    _application->SetFocus(true);
}

void Playtest::Restart() {
    _application->Quit();
    KillAndRestart();
}

void Playtest::KillAndRestart() {
    _finger.reset();
    // The old application goes first: the assignment in Boot would otherwise build the new one
    // beside it.
    _application.reset();
    Boot();
}

void Playtest::Shot(const std::filesystem::path& file) {
    _application->Draw(GetDisplay());
    WritePng(GetDisplay().ReadPixels(), file);
}

void Playtest::DrawEveryFrame() {
    _drawsEveryFrame = true;
}

void Playtest::Boot() {
    ApplicationSetup setup = _options.ToSetup();
    setup.Seed = _options.Seed;
    _application = std::make_unique<Application>(setup);
    // Network and language are set before StartGame, so that the game starts with them.
    if (!_options.HasNetwork) App().GetDevice().SetReachability(NetworkReachability::NotReachable);
    App().GetDevice().SetLanguage(LanguageFromCode(_options.Language));
    if (_options.OpensDisplayAtStart) {
        App().Assets().ParseAhead();
        GetDisplay();
        App().WarmUpDrawing();
    }
    StartGame(_options);
    Step();
}

Display& Playtest::GetDisplay() {
    // Opened at first use and kept through restarts.
    if (!_display) _display = std::make_unique<Display>(DisplayOptions{.Size = _options.Size, .IsOffscreen = true});
    return *_display;
}

void Playtest::Press(Vector2 screenPoint) {
    _finger = screenPoint;
    App().Input().Press(Finger, screenPoint);
    Step();
}

}  // namespace knockabout
