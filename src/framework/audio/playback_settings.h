/*
 * Holds a volume and a loop flag as a small constant-friendly value, full volume without looping
 * by default.
 */
#pragma once

namespace knockabout {

class AudioSource;
template <class T>
class Fields;

/// How a clip is to be played.
class PlaybackSettings {
public:
    static const PlaybackSettings Default;
    static const PlaybackSettings DefaultLoop;

    static void Describe(Fields<PlaybackSettings>& fields);

    constexpr PlaybackSettings() = default;
    constexpr PlaybackSettings(bool loop, float volume) : _volume(volume), _loop(loop) {}

    void ApplySettings(AudioSource& source) const;

private:
    float _volume = 1;
    bool _loop = false;
};

// A class is incomplete inside its own body, so the constants are only declared there and get
// their values here.
inline constexpr PlaybackSettings PlaybackSettings::Default{false, 1};
inline constexpr PlaybackSettings PlaybackSettings::DefaultLoop{true, 1};

}  // namespace knockabout
