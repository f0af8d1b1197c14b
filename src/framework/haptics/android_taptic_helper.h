#pragma once

#include <cstdint>
#include <vector>

/// How each kind of impact feels.
namespace knockabout::AndroidTapticHelper {

// Milliseconds.
inline constexpr std::int64_t LightDuration = 20;
inline constexpr std::int64_t MediumDuration = 40;
inline constexpr std::int64_t HeavyDuration = 80;

// From 0 to 255.
inline constexpr int LightAmplitude = 40;
inline constexpr int MediumAmplitude = 120;
inline constexpr int HeavyAmplitude = 255;

/// Rests and pulses in turn, starting with a rest.
struct Waveform {
    std::vector<std::int64_t> Timings;
    std::vector<int> Amplitudes;
};

inline const Waveform Light{{0, LightDuration}, {0, LightAmplitude}};
inline const Waveform Medium{{0, MediumDuration}, {0, MediumAmplitude}};
inline const Waveform Heavy{{0, HeavyDuration}, {0, HeavyAmplitude}};
inline const Waveform Success{{0, 20, 20, 80}, {0, 40, 0, 255}};
inline const Waveform Warning{{0, 80, 20, 40}, {0, 255, 0, 120}};
inline const Waveform Failure{{0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}};

}  // namespace knockabout::AndroidTapticHelper
