#pragma once

#include "engine/animation/timeline_player.h"
#include "framework/audio/sound_manager.h"

/// A timeline plays its sounds by itself, so it has to be told about the player's sound switches.
namespace knockabout::TimelineUtils {

/// `withRebuilding` also sets a playing timeline up anew, at the time it had reached.
inline void SwitchMuting(TimelinePlayer& player, bool isMuted, bool withRebuilding = false) {
    player.SetAudioMuted(isMuted);
    if (withRebuilding && player.IsPlaying()) player.Play(player.Time());
}

inline void SwitchEnablingLikeSfx(TimelinePlayer& player, bool withRebuilding = false) {
    SwitchMuting(player, !SoundManager::Instance().IsSfxEnabled(), withRebuilding);
}

inline void SwitchEnablingLikeAudio(TimelinePlayer& player, bool withRebuilding = false) {
    SwitchMuting(player, !SoundManager::Instance().IsAudioEnabled(), withRebuilding);
}

}  // namespace knockabout::TimelineUtils
