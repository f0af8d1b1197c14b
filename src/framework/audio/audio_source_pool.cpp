/*
 * Keeps two lists of sound units, one for tracks and one for effects, and hands out whichever unit
 * is free. Initialize must run first, since it makes the starting units. Each unit plays into its
 * mixer's additional group, while the master volumes are set on the mixers and not on single
 * units. Stopping by name or by type goes through the units' own Stop.
 */
#include "framework/audio/audio_source_pool.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/fields/fields.h"
#include "framework/audio/audio_source_unit.h"

namespace knockabout {
namespace {

// Mixer volumes are in decibels. A volume of 1 gives 0, 0.5 gives about -6, and 0 is raised to
// 0.0001, which gives -80; without that floor the logarithm of 0 would be minus infinity.
float ToDecibels(float volume) {
    return 20 * std::log10(std::clamp(volume, 0.0001f, 1.0f));
}

void CheckMixer(const AudioMixer& mixer, const char* field) {
    if (mixer.GetParameter(AudioSourcePool::MasterMixerGroupVolumeKey) &&
        mixer.FindGroup(AudioSourcePool::AdditionalMixerGroupId).Mixer) {
        return;
    }
    RefuseField(field, R"(needs the exposed volume "Master" and the group "Additional")");
}

}  // namespace

void AudioSourcePool::Describe(Fields<AudioSourcePool>& fields) {
    fields.Add("trackSourcesLimit", &AudioSourcePool::_trackSourcesLimit).Between(0, 256);  // Units made at the start.
    fields.Add("sfxSourcesLimit", &AudioSourcePool::_sfxSourcesLimit).Between(0, 256);
    fields.Add("trackUnit", &AudioSourcePool::_trackUnit).Required();
    fields.Add("sfxUnit", &AudioSourcePool::_sfxUnit).Required();
    fields.Add("audioTrackMixer", &AudioSourcePool::_audioTrackMixer).Required();
    fields.Add("sfxMixer", &AudioSourcePool::_sfxMixer).Required();
}

void AudioSourcePool::Validate() const {
    CheckMixer(*_audioTrackMixer, "audioTrackMixer");
    CheckMixer(*_sfxMixer, "sfxMixer");
}

// At least one unit of each type is made even for a limit of 0, because TrackUnitFirst relies on
// the first track unit being there.
void AudioSourcePool::Initialize() {
    for (int i = 0; i < std::max(_trackSourcesLimit, 1); ++i) CreateUnit(ClipType::AudioTrack);
    for (int i = 0; i < std::max(_sfxSourcesLimit, 1); ++i) CreateUnit(ClipType::Sfx);
}

AudioSourceUnit& AudioSourcePool::TrackUnitFirst() const {
    return *_trackUnits.at(0);
}

void AudioSourcePool::ReleaseSfxUnit(AudioSourceUnit* unit, bool isSafe) {
    if (unit) unit->Stop(isSafe);
}

void AudioSourcePool::ReleaseAllUnitsFor(ClipType clipType) {
    // A copy, since a unit's stop callback may start a sound and grow the list.
    for (AudioSourceUnit* unit : Units(UnitsFor(clipType))) unit->Stop(true);
}

void AudioSourcePool::SetAudioMasterVolume(float volume) {
    _audioTrackMixer->SetParameter(MasterMixerGroupVolumeKey, ToDecibels(volume));
}

void AudioSourcePool::SetSfxMasterVolume(float volume) {
    _sfxMixer->SetParameter(MasterMixerGroupVolumeKey, ToDecibels(volume));
}

// Free units are left alone: a paused unit no longer counts as free, so pausing an idle one would
// keep it out of use until ResumeAll.
void AudioSourcePool::PauseAll() {
    for (const ClipType type : {ClipType::Sfx, ClipType::AudioTrack}) {
        for (AudioSourceUnit* unit : UnitsFor(type)) {
            if (!unit->IsFree()) unit->Pause();
        }
    }
}

void AudioSourcePool::ResumeAll() {
    for (const ClipType type : {ClipType::Sfx, ClipType::AudioTrack}) {
        for (AudioSourceUnit* unit : UnitsFor(type)) {
            if (unit->IsPaused()) unit->Resume();
        }
    }
}

// A unit that is already fading is passed over, so with two units on one clip a second call during
// the first fade stops the other.
void AudioSourcePool::Release(const Units& units, std::string_view clipName, bool isSafe) {
    const auto playing = std::ranges::find_if(units, [clipName](const AudioSourceUnit* unit) {
        return unit->Name() == clipName && !unit->IsFree() && !unit->IsStopping();
    });
    if (playing != units.end()) (*playing)->Stop(isSafe);
}

// Finding a unit does not reserve it. It stays free until something plays on it, so two calls in a
// row without a Play between them return the same unit.
AudioSourceUnit& AudioSourcePool::FreeUnit(ClipType type) {
    for (AudioSourceUnit* unit : UnitsFor(type)) {
        if (unit->IsFree()) return *unit;
    }
    return CreateUnit(type);
}

AudioSourceUnit& AudioSourcePool::CreateUnit(ClipType type) {
    const bool isSfx = type == ClipType::Sfx;
    AudioSourceUnit& unit = Instantiate(isSfx ? *_sfxUnit : *_trackUnit, &Owner());
    unit.GetAudioSource().SetOutput((isSfx ? _sfxMixer : _audioTrackMixer)->FindGroup(AdditionalMixerGroupId));
    UnitsFor(type).emplace_back(&unit);
    return unit;
}

}  // namespace knockabout
