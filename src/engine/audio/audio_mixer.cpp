/*
 * Turns decibels into the factor that a sound is multiplied by. A group keeps only its mixer and a
 * name and looks the volumes up on each call, so a later master volume also reaches sounds already
 * playing.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/fields/fields.h"

namespace knockabout {

float AudioMixerGroup::Gain() const {
    if (!Mixer) return 1;
    if (Mixer->_masterDecibels <= AudioMixer::SilentDecibels) return 0;
    // Decibels add where factors multiply: master -14 and group -6 make -20, a factor of 0.1.
    return std::pow(10.0f, (Mixer->_masterDecibels + Mixer->_groups.at(Name)) / 20);
}

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Add("exposedVolume", &AudioMixer::_exposedVolume);  // The name under which the game sets the master volume.
    fields.Add("groups", &AudioMixer::_groups).Required();     // Decibels by name.
}

AudioMixerGroup AudioMixer::FindGroup(const std::string& name) const {
    return _groups.contains(name) ? AudioMixerGroup{this, name} : AudioMixerGroup{};
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    if (name == _exposedVolume) _masterDecibels = decibels;
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    return name == _exposedVolume ? std::optional(_masterDecibels) : std::nullopt;
}

}  // namespace knockabout
