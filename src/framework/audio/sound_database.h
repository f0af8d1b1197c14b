#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/fields/described.h"

namespace knockabout {

class AudioClip;

enum class ClipType { AudioTrack = 0, Sfx = 1 };

/// The music and the effects that the game can ask for, each by the name of its file.
class SoundDatabase {
public:
    static void Describe(Fields<SoundDatabase>& fields);

    void Initialize();

    /// None for an unknown name. Of two clips with one name, the later in its list is found.
    const AudioClip* Find(std::string_view clipName, ClipType type) const;

    /// What a field that names a sound may hold: the empty name, then the clips in their order.
    std::vector<std::string> AvailableTrackNames() const { return NamesOf(_audioTracks); }
    std::vector<std::string> AvailableEffectsNames() const { return NamesOf(_soundEffects); }

private:
    using Clips = std::vector<Ref<const AudioClip>>;
    using ClipsByName = std::map<std::string, Ref<const AudioClip>, std::less<>>;

    static std::vector<std::string> NamesOf(const Clips& clips);
    static ClipsByName Register(const Clips& clips);

    Clips _audioTracks;
    Clips _soundEffects;
    ClipsByName _tracks;
    ClipsByName _effects;
};

}  // namespace knockabout
