/*
 * Reads a clip's volume and loop flag from described fields and writes both to an audio source,
 * replacing what it had.
 */
#include "framework/audio/playback_settings.h"

#include "engine/audio/audio_source.h"
#include "engine/fields/fields.h"

namespace knockabout {

void PlaybackSettings::Describe(Fields<PlaybackSettings>& fields) {
    fields.Add("volume", &PlaybackSettings::_volume).Between(0, 1);
    fields.Add("loop", &PlaybackSettings::_loop);
}

void PlaybackSettings::ApplySettings(AudioSource& source) const {
    source.SetVolume(_volume);
    source.SetLoop(_loop);
}

}  // namespace knockabout
