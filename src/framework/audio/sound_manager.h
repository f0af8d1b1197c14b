#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/playback_settings.h"
#include "framework/audio/sound_database.h"
#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

class AudioSourcePool;
class AudioSourceUnit;

/// Plays music and effects by name, and keeps the player's two sound switches. An empty name is no sound at all.
/// Whatever plays returns its unit, or none when nothing was started.
class SoundManager final : public SceneSingleton<SoundManager>, public IDataSaver {
public:
    // For authoring tools: the names of the two operations that list what a sound field may hold.
    static constexpr std::string_view SfxMethod = "AvailableEffectsNames";
    static constexpr std::string_view TracksMethod = "AvailableTracksNames";

    static void Describe(Fields<SoundManager>& fields);

    static bool IsEmptySound(std::string_view soundName) { return soundName.empty(); }
    static std::vector<std::string> AvailableTracksNames();
    static std::vector<std::string> AvailableEffectsNames();

    void Initialize() override;
    /// Applies the saved switches; they are written as they change.
    void LoadData() override {
        RefreshTracks();
        RefreshSfx();
    }
    void SaveData() override {}

    /// The background music. What is playing fades out first.
    AudioSourceUnit* PlayMainAudio(std::string_view clipName, const PlaybackSettings& settings = {});
    /// A track beside the main one; if it is already playing, it starts over.
    AudioSourceUnit* PlayAudioInParallel(std::string_view clipName, const PlaybackSettings& settings = {});
    /// Starts nothing while effects are switched off.
    AudioSourceUnit* PlaySfx(std::string_view clipName, const PlaybackSettings& settings = {});

    void StopMainAudio();
    void StopParallelAudio(std::string_view clipName);
    void StopEveryParallelAudio();
    /// A safe stop fades out over a few frames.
    void StopSfx(AudioSourceUnit* unit, bool isSafe);
    void StopControllableSfx(std::string_view clipName, bool isSafe);
    void StopEveryControllableSfx();

    void PauseAll();
    void ResumeAll();

    /// The saved switches. Setting one only saves it; switching it also acts on what is heard.
    bool IsAudioEnabled() const;
    void SetIsAudioEnabled(bool isEnabled);
    bool IsSfxEnabledStorage() const;
    void SetIsSfxEnabledStorage(bool isEnabled);
    bool IsSfxEnabled() const { return _isSfxEnabled; }
    void SwitchTracksAvailability();
    void SwitchSfxAvailability();

    /// From 0 to 1.
    void SetTracksVolume(float volume);
    void SetSfxVolume(float volume);

    const SoundDatabase& GetSoundDatabase() const { return _soundDatabase; }

private:
    AudioSourceUnit* Play(std::string_view clipName, ClipType type, const PlaybackSettings& settings);
    void RefreshTracks();
    void RefreshSfx();

    SoundDatabase _soundDatabase;
    Ref<AudioSourcePool> _audioSourcePool;
    bool _defaultTracksAvailability = true;
    bool _defaultSoundsAvailability = true;
    bool _isSfxEnabled = false;
};

}  // namespace knockabout
