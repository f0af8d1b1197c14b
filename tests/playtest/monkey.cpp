#include "playtest/monkey.h"

#include <array>
#include <cmath>

#include "engine/input/input_state.h"
#include "engine/time/game_time.h"
#include "playtest/game_view.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

Vector2 Anywhere(RandomSource& dice) {
    return {dice.Value(), dice.Value()};
}

/// Mostly something that reacts: blind taps alone would hardly ever get past the menu.
Vector2 Aim(RandomSource& dice) {
    const std::vector<Target> targets = Targets();
    if (targets.empty() || dice.Value() < 0.2f) return Anywhere(dice);
    const Vector2 place = targets[dice.Range(0, static_cast<int>(targets.size()))].ScreenPoint / App().ScreenSize();
    return {place.x, 1 - place.y};
}

/// The debug menu's fields get numbers only: anything else is rightly logged as an error.
const char* AnyText(RandomSource& dice) {
    static constexpr std::array Numbers{"0", "-1", "45", "2000000000", "-2000000000"};
    static constexpr std::array Names{"", " ", "Zoë", "{0}", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    return (FindTarget("NameField") ? Names : Numbers)[dice.Range(0, static_cast<int>(Names.size()))];
}

void Prod(Playtest& game) {
    RandomSource& dice = game.Dice();
    const float roll = dice.Value();
    if (App().Input().IsTyping() && roll < 0.7f) {
        game.Type(AnyText(dice));
    } else if (roll < 0.65f) {
        const Vector2 place = Aim(dice);
        for (int tap = roll < 0.15f ? 2 : 1; tap > 0; --tap) game.Down(place);
        game.Up();
    } else if (roll < 0.97f) {
        game.Down(Aim(dice));
        for (int leg = dice.Range(1, 4); leg > 0; --leg) {
            game.Move(Anywhere(dice));
            game.Wait(dice.Range(0.0f, 0.8f));
        }
        // Now and then the finger stays for whatever comes next.
        if (dice.Value() < 0.8f) game.Up();
    } else {
        game.Pause();
        game.Wait(dice.Range(0.0f, 2.0f));
        game.Resume();
    }
}

}  // namespace

void Monkey(Playtest& game, float seconds) {
    game.Resume();
    const double end = App().Time().RealNow() + seconds;
    while (App().Time().RealNow() < end) {
        Prod(game);
        const float rest = game.Dice().Value();
        game.Wait(rest * rest * 0.8f);
    }
    game.Up();
    // The last touch may have sent a screen on its way out. One that takes longer than this to go is stuck, and is left
    // for whoever looks next to find.
    constexpr float LongestChange = 2;
    for (long frame = std::lround(LongestChange / game.FrameTime()); frame > 0 && IsScreenChanging(); --frame)
        game.Step();
}

}  // namespace knockabout
