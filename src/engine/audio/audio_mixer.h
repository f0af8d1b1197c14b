#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace knockabout {

class AudioMixer;

/// Where a sound plays into. An empty one goes straight to the speaker.
struct AudioMixerGroup {
    Ref<const AudioMixer> Mixer;
    std::string Name;

    /// The factor that the group and its mixer apply to a sound.
    float Gain() const;
};

/// Groups of sounds under one master volume, which the game can set by its exposed name.
class AudioMixer final : public Asset {
public:
    /// This volume and any below it is silence.
    static constexpr float SilentDecibels = -80;

    static void Describe(Fields<AudioMixer>& fields);

    /// An empty group when the mixer has none of that name.
    AudioMixerGroup FindGroup(const std::string& name) const;

    /// Decibels. Setting a name that is not exposed changes nothing.
    void SetParameter(std::string_view name, float decibels);
    std::optional<float> GetParameter(std::string_view name) const;

private:
    friend struct AudioMixerGroup;

    std::string _exposedVolume;
    std::map<std::string, float> _groups;
    float _masterDecibels = 0;
};

}  // namespace knockabout
