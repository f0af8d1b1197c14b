#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/audio/sound_database.h"

namespace knockabout {

class AudioMixer;
class AudioSourceUnit;

/// The units that music and effects play on. It grows when all are busy, and never shrinks.
class AudioSourcePool final : public Component {
public:
    /// The volume parameter that each mixer exposes.
    static constexpr const char* MasterMixerGroupVolumeKey = "Master";
    // A mixer's groups. Every unit plays into the additional one.
    static constexpr const char* AdditionalMixerGroupId = "Additional";
    static constexpr const char* MasterMixerGroupId = "Master";
    static constexpr const char* MaimMixerGroupId = "Main";

    static void Describe(Fields<AudioSourcePool>& fields);
    void Validate() const override;

    void Initialize();

    /// A free unit.
    AudioSourceUnit& TrackUnit() { return FreeUnit(ClipType::AudioTrack); }
    AudioSourceUnit& SxfUnit() { return FreeUnit(ClipType::Sfx); }
    /// The unit of the main music.
    AudioSourceUnit& TrackUnitFirst() const;

    /// Stops the first unit that is playing the clip and not yet stopping.
    void ReleaseTrackUnit(std::string_view clipName, bool isSafe) { Release(_trackUnits, clipName, isSafe); }
    void ReleaseSfxUnit(std::string_view clipName, bool isSafe) { Release(_sfxUnits, clipName, isSafe); }
    void ReleaseSfxUnit(AudioSourceUnit* unit, bool isSafe);
    /// Fades them all out.
    void ReleaseAllUnitsFor(ClipType clipType);

    /// From 0 to 1.
    void SetAudioMasterVolume(float volume);
    void SetSfxMasterVolume(float volume);

    void PauseAll();
    void ResumeAll();

private:
    using Units = std::vector<Ref<AudioSourceUnit>>;

    static void Release(const Units& units, std::string_view clipName, bool isSafe);

    Units& UnitsFor(ClipType type) { return type == ClipType::Sfx ? _sfxUnits : _trackUnits; }
    AudioSourceUnit& FreeUnit(ClipType type);
    AudioSourceUnit& CreateUnit(ClipType type);

    int _trackSourcesLimit = 0;
    int _sfxSourcesLimit = 0;
    Ref<AudioSourceUnit> _trackUnit;
    Ref<AudioSourceUnit> _sfxUnit;
    Ref<AudioMixer> _audioTrackMixer;
    Ref<AudioMixer> _sfxMixer;
    Units _trackUnits;
    Units _sfxUnits;
};

}  // namespace knockabout
