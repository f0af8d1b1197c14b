#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/core/random_source.h"
#include "playtest/game_view.h"
#include "support/log_tap.h"
#include "support/temporary_folder.h"

namespace knockabout {

class Display;

/// A step of a playtest that could not be done.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions : Options {
    std::uint64_t Seed = 1;
    float FrameRate = 60;
    bool HasNetwork = true;
    /// The device's language, as a two-letter code.
    std::string Language = "en";
    /// Opens the display as the game opens its window, while it starts, instead of at the first drawn frame.
    bool OpensDisplayAtStart = false;
};

/// The real game on the real assets with a virtual clock, played only through touches and typing. It starts booted,
/// on new saves unless it is given a data folder. What cannot be done throws a `PlaytestFailure`.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options = {});
    Playtest(const Playtest&) = delete;
    ~Playtest();

    /// Runs lines of the script language (see script.h).
    void Run(std::string_view script);

    void Step();
    /// Runs frames for this much real time.
    void Wait(float seconds);
    /// `what` completes "Timed out waiting for".
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = 60);
    /// Waits for a value under a key of the state, or in the list of that key.
    void Until(const std::string& key, const std::string& value, float seconds = 60);

    void Tap(std::string_view target);
    /// Waits for the target to be reachable and at rest, then taps it.
    void TapWhenReady(const std::string& target, float seconds = 60);
    /// Places are fractions of the screen, from the top left.
    void Down(Vector2 place);
    void Move(Vector2 place);
    void Up();
    bool IsFingerDown() const { return _finger.has_value(); }
    /// Replaces the text of the focused input field.
    void Type(std::string text);

    void Pause();
    void Resume();
    /// Closes the game as a player does, or kills it, and starts it again on the same saves.
    void Restart();
    void KillAndRestart();

    void Shot(const std::filesystem::path& file);
    /// From now on every frame is drawn, off screen; for the benchmarks.
    void DrawEveryFrame();
    /// In place of the one given before; an empty one for none.
    void CallAfterEveryFrame(std::function<void()> watcher) { _watcher = std::move(watcher); }

    /// The state as one line of JSON.
    std::string State() const { return StateAsJson(ErrorCount()); }
    int ErrorCount() const { return static_cast<int>(_errors.size()); }
    const std::vector<std::string>& Errors() const { return _errors; }
    const std::filesystem::path& DataFolder() const { return _options.DataFolder; }
    float FrameTime() const { return 1 / _options.FrameRate; }
    /// The dice of the driver's own player, apart from the game's.
    RandomSource& Dice() { return _dice; }

private:
    void Boot();
    Display& GetDisplay();
    void Press(Vector2 screenPoint);

    PlaytestOptions _options;
    std::optional<TemporaryFolder> _temporarySaves;
    std::vector<std::string> _errors;
    LogTap _log;
    RandomSource _dice;
    std::unique_ptr<Display> _display;
    std::unique_ptr<Application> _application;
    std::optional<Vector2> _finger;
    bool _drawsEveryFrame = false;
    std::function<void()> _watcher;
};

}  // namespace knockabout
