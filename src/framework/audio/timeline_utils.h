#pragma once

#include "engine/animation/timeline_player.h"
#include "framework/audio/sound_manager.h"

/// A timeline plays its sounds by itself, so it has to be told about the player's sound switches.
namespace knockabout::TimelineUtils {

inline void SwitchMuting(TimelinePlayer& player, bool isMuted) {
    player.SetAudioMuted(isMuted);
}

inline void SwitchEnablingLikeSfx(TimelinePlayer& player) {
    SwitchMuting(player, !SoundManager::Instance().IsSfxEnabled());
}

inline void SwitchEnablingLikeAudio(TimelinePlayer& player) {
    SwitchMuting(player, !SoundManager::Instance().IsAudioEnabled());
}

}  // namespace knockabout::TimelineUtils
