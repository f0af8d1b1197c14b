#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"

namespace knockabout {
namespace {

/// A hitch, such as loading a level behind the curtain, must not swallow the animation that follows it.
constexpr float LongestRealDelta = 0.1f;

}  // namespace

void AnimationPlayer::Describe(Fields<AnimationPlayer>& fields) {
    fields.Add("speed", &AnimationPlayer::_speed).AtLeast(0);
    fields.Add("realTime", &AnimationPlayer::_isRealTime);
}

void AnimationPlayer::OnEnable() {
    App().Animation().Add(*this);
}

void AnimationSystem::Add(AnimationPlayer& player) {
    if (!std::exchange(player._isInSystem, true)) _players.emplace_back(&player);
}

void AnimationSystem::Advance(const GameTime& time) {
    const float realDelta = std::min(time.RealDelta(), LongestRealDelta);
    // Those that an event switches on for the first time start counting in the next frame.
    const std::size_t count = _players.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimationPlayer* player = _players[i];
        if (!player || !player->IsActiveAndEnabled()) continue;
        Log::Guard([&] { player->Advance((player->_isRealTime ? realDelta : time.Delta()) * player->_speed); });
    }
    std::erase_if(_players, [](AnimationPlayer* player) {
        if (player) player->_isInSystem = player->IsActiveAndEnabled();
        return !player || !player->_isInSystem;
    });
}

void AnimationSystem::CatchUp() {
    for (std::size_t i = 0; i < _players.size(); ++i) {
        AnimationPlayer* player = _players[i];
        if (player && player->IsBehind()) Log::Guard([&] { player->Advance(0); });
    }
}

}  // namespace knockabout
