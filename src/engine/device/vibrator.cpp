/*
 * Plays vibration patterns by handing the motor one segment at a time. The newest entry of the
 * history is the one playing; Vibrate adds it and starts it at once, and Advance, called as time
 * passes, moves it on.
 */
#include "engine/device/vibrator.h"

namespace knockabout {
namespace {

constexpr std::size_t HistoryLength = 64;
constexpr std::int64_t DefaultMilliseconds = 400;

// Without amplitudes, four timings give 0, 1, 0, 1, and a single one gives 1.
float StrengthOf(const Vibration& vibration, std::size_t segment) {
    if (segment < vibration.Amplitudes.size()) return static_cast<float>(vibration.Amplitudes[segment]) / 255;
    return vibration.Timings.size() == 1 || segment % 2 == 1 ? 1 : 0;
}

}  // namespace

void Vibrator::Vibrate(Vibration vibration) {
    if (_history.size() == HistoryLength) _history.pop_front();
    _history.push_back(std::move(vibration));
    _nextSegment = 0;
    _millisecondsToNext = 0;
    Advance(0);
}

void Vibrator::VibrateDefault() {
    Vibrate({.Timings = {DefaultMilliseconds}});
}

void Vibrator::Advance(double realSeconds) {
    if (!_motor || _history.empty()) return;
    const Vibration& playing = _history.back();

    _millisecondsToNext -= realSeconds * 1000;
    // A timing of zero leaves nothing to wait for, so the next segment starts in the same call.
    for (; _millisecondsToNext <= 0 && _nextSegment < playing.Timings.size(); ++_nextSegment) {
        _motor(StrengthOf(playing, _nextSegment), playing.Timings[_nextSegment]);
        _millisecondsToNext = static_cast<double>(playing.Timings[_nextSegment]);
    }
    // Rewinding after the loop keeps a repeating pattern of zero timings from looping forever
    // within one call. The last segment still runs its time before the repeat begins.
    if (_nextSegment >= playing.Timings.size() && playing.Repeat >= 0) _nextSegment = playing.Repeat;
}

}  // namespace knockabout
