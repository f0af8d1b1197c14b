/*
 * Finds clips by name in two separate maps, one for tracks and one for effects. Initialize builds
 * the maps from the described lists and prepares the clips for the audio system; until then Find
 * returns nothing.
 */
#include "framework/audio/sound_database.h"

#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/fields/fields.h"

namespace knockabout {

void SoundDatabase::Describe(Fields<SoundDatabase>& fields) {
    fields.Add("audioTracks", &SoundDatabase::_audioTracks).Required();
    fields.Add("soundEffects", &SoundDatabase::_soundEffects).Required();
}

void SoundDatabase::Initialize() {
    _tracks = Register(_audioTracks);
    _effects = Register(_soundEffects);
}

const AudioClip* SoundDatabase::Find(std::string_view clipName, ClipType type) const {
    const ClipsByName& clips = type == ClipType::Sfx ? _effects : _tracks;
    const auto found = clips.find(clipName);
    return found == clips.end() ? nullptr : found->second.Get();
}

std::vector<std::string> SoundDatabase::NamesOf(const Clips& clips) {
    std::vector<std::string> names = {""};
    for (const AudioClip* clip : clips) names.push_back(clip->Name());
    return names;
}

// A repeated name overwrites the earlier entry, yet both clips are prepared. The names offered to
// fields come from the lists, so they show it twice.
SoundDatabase::ClipsByName SoundDatabase::Register(const Clips& clips) {
    ClipsByName byName;
    for (const AudioClip* clip : clips) {
        byName[clip->Name()] = clip;
        App().Audio().Prepare(*clip);
    }
    return byName;
}

}  // namespace knockabout
