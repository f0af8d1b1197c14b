/*
 * Starts and stops sounds by name, joining the clip database, the unit pool and the saved
 * switches. A request looks up the clip, takes a unit from the pool and plays on it; main music
 * keeps to the first track unit. The switches live in the save store, and the refresh methods turn
 * them into mixer volumes of 0 or 1. The effects switch is also cached, because it decides whether
 * an effect starts at all.
 */
#include "framework/audio/sound_manager.h"

#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/fields/fields.h"
#include "engine/storage/save_store.h"
#include "framework/audio/audio_source_pool.h"
#include "framework/audio/audio_source_unit.h"

namespace knockabout {
namespace {

constexpr std::string_view AudioEnabledKey = "is_audio_enabled";
constexpr std::string_view SfxEnabledKey = "is_sfx_enabled";

}  // namespace

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields.Add("soundDatabase", &SoundManager::_soundDatabase);
    fields.Add("audioSourcePool", &SoundManager::_audioSourcePool).Required();
    fields.Add("defaultTracksAvailability", &SoundManager::_defaultTracksAvailability);
    fields.Add("defaultSoundsAvailability", &SoundManager::_defaultSoundsAvailability);
}

std::vector<std::string> SoundManager::AvailableTracksNames() {
    return Instance()._soundDatabase.AvailableTrackNames();
}

std::vector<std::string> SoundManager::AvailableEffectsNames() {
    return Instance()._soundDatabase.AvailableEffectsNames();
}

// The effects switch starts as false, so PlaySfx plays nothing until LoadData has read the saved
// value.
void SoundManager::Initialize() {
    _audioSourcePool->Initialize();
    _soundDatabase.Initialize();
    LoadData();
}

// While a track plays, the new one waits in the stop callback, which holds its own copies because
// it can run frames later. A further request during the fade replaces that callback: with A fading
// for B, asking for C means that C follows A. The returned unit may therefore still be playing the
// old clip. An unknown name leaves the unit silent.
AudioSourceUnit* SoundManager::PlayMainAudio(std::string_view clipName, const PlaybackSettings& settings) {
    if (IsEmptySound(clipName)) return nullptr;
    const Ref clip = _soundDatabase.Find(clipName, ClipType::AudioTrack);
    AudioSourceUnit& unit = _audioSourcePool->TrackUnitFirst();
    if (unit.IsPlaying()) {
        // The callback comes first, since the fade of a silent track is over at once.
        unit.SetOnStopped([&unit, clip, settings] { unit.Play(clip, settings); });
        unit.Stop(true);
    } else {
        unit.Play(clip, settings);
    }
    return &unit;
}

// The old copy is cut without a fade so that the restart does not overlap it. A copy that is
// already fading is left to finish beside the new one.
AudioSourceUnit* SoundManager::PlayAudioInParallel(std::string_view clipName, const PlaybackSettings& settings) {
    if (IsEmptySound(clipName)) return nullptr;
    _audioSourcePool->ReleaseTrackUnit(clipName, false);
    return Play(clipName, ClipType::AudioTrack, settings);
}

AudioSourceUnit* SoundManager::PlaySfx(std::string_view clipName, const PlaybackSettings& settings) {
    return _isSfxEnabled ? Play(clipName, ClipType::Sfx, settings) : nullptr;
}

void SoundManager::StopMainAudio() {
    _audioSourcePool->TrackUnitFirst().Stop(true);
}

void SoundManager::StopParallelAudio(std::string_view clipName) {
    if (!IsEmptySound(clipName)) _audioSourcePool->ReleaseTrackUnit(clipName, true);
}

void SoundManager::StopEveryParallelAudio() {
    _audioSourcePool->ReleaseAllUnitsFor(ClipType::AudioTrack);
}

// Pass a unit only while its own sound lasts: once free, it can be handed to another effect. A
// null unit is ignored.
void SoundManager::StopSfx(AudioSourceUnit* unit, bool isSafe) {
    _audioSourcePool->ReleaseSfxUnit(unit, isSafe);
}

void SoundManager::StopControllableSfx(std::string_view clipName, bool isSafe) {
    if (!IsEmptySound(clipName)) _audioSourcePool->ReleaseSfxUnit(clipName, isSafe);
}

void SoundManager::StopEveryControllableSfx() {
    _audioSourcePool->ReleaseAllUnitsFor(ClipType::Sfx);
}

void SoundManager::PauseAll() {
    _audioSourcePool->PauseAll();
}

void SoundManager::ResumeAll() {
    _audioSourcePool->ResumeAll();
}

bool SoundManager::IsAudioEnabled() const {
    return App().Saves().Load(AudioEnabledKey, _defaultTracksAvailability);
}

void SoundManager::SetIsAudioEnabled(bool isEnabled) {
    App().Saves().Save(AudioEnabledKey, isEnabled);
}

bool SoundManager::IsSfxEnabledStorage() const {
    return App().Saves().Load(SfxEnabledKey, _defaultSoundsAvailability);
}

void SoundManager::SetIsSfxEnabledStorage(bool isEnabled) {
    App().Saves().Save(SfxEnabledKey, isEnabled);
}

// Tracks are muted through the mixer, not stopped, so switching them back on makes a running track
// audible again without starting it over.
void SoundManager::SwitchTracksAvailability() {
    SetIsAudioEnabled(!IsAudioEnabled());
    RefreshTracks();
}

// Flips the cached switch, not the saved one. If the setter has saved true while the cache is
// still false, this saves true again and the refresh then applies it.
void SoundManager::SwitchSfxAvailability() {
    SetIsSfxEnabledStorage(!_isSfxEnabled);
    RefreshSfx();
}

void SoundManager::SetTracksVolume(float volume) {
    _audioSourcePool->SetAudioMasterVolume(volume);
}

void SoundManager::SetSfxVolume(float volume) {
    _audioSourcePool->SetSfxMasterVolume(volume);
}

// An empty name is a valid choice of no sound and passes quietly, while a name that the database
// lacks is logged. The clip is checked before a unit is requested, so a missing one cannot make
// the pool grow.
AudioSourceUnit* SoundManager::Play(std::string_view clipName, ClipType type, const PlaybackSettings& settings) {
    if (IsEmptySound(clipName)) return nullptr;
    const AudioClip* clip = _soundDatabase.Find(clipName, type);
    if (!clip) {
        Log::Error("Missing sound {}", clipName);
        return nullptr;
    }
    AudioSourceUnit& unit = type == ClipType::Sfx ? _audioSourcePool->SxfUnit() : _audioSourcePool->TrackUnit();
    unit.Play(clip, settings);
    return &unit;
}

void SoundManager::RefreshTracks() {
    SetTracksVolume(IsAudioEnabled() ? 1 : 0);
}

// The cache is updated from the save before the volume is set, so PlaySfx and the mixer follow the
// same value.
void SoundManager::RefreshSfx() {
    _isSfxEnabled = IsSfxEnabledStorage();
    SetSfxVolume(_isSfxEnabled ? 1 : 0);
}

}  // namespace knockabout
