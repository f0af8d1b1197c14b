#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace knockabout {

/// One request to the vibration motor.
struct Vibration {
    static constexpr int NoRepeat = -1;

    /// Milliseconds. A single timing is one pulse; several alternate between rest and pulse, starting with a rest.
    std::vector<std::int64_t> Timings;
    /// From 0 to 255, one for each timing. Empty for the plain vibration of older devices, which has one strength.
    std::vector<int> Amplitudes;
    /// The timing to go back to after the last one.
    int Repeat = NoRepeat;

    bool operator==(const Vibration&) const = default;
};

/// The device's vibrator. A new request replaces the one that is playing.
class Vibrator {
public:
    /// Runs the motor at a strength from 0 to 1 for some milliseconds.
    using Motor = std::function<void(float strength, std::int64_t milliseconds)>;

    explicit Vibrator(Motor motor = {}) : _motor(std::move(motor)) {}

    void Vibrate(Vibration vibration);
    /// The buzz that the platform gives when asked for nothing in particular.
    void VibrateDefault();

    /// The latest requests, oldest first.
    const std::deque<Vibration>& History() const { return _history; }

    void Advance(double realSeconds);

private:
    Motor _motor;
    std::deque<Vibration> _history;
    std::size_t _nextSegment = 0;
    double _millisecondsToNext = 0;
};

}  // namespace knockabout
