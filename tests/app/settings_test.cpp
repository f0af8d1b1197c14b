/*
 * Plays through the settings menu, restarts the game and counts the clicks it then makes.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/audio/audio_system.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

TEST(PlayingWithSettings, SoundSwitchedOffInTheMenuStaysSilentAfterARestart) {
    Playtest game;
    game.TapWhenReady("Settings");
    game.TapWhenReady("Sound");
    game.Restart();

    game.TapWhenReady("Settings");
    game.Wait(0.5f);
    EXPECT_EQ(std::ranges::count(App().Audio().History(), "Click"), 0);
    game.TapWhenReady("Sound");
    game.TapWhenReady("Settings");
    // One click with the sound on again shows that the zero above came from the setting.
    EXPECT_EQ(std::ranges::count(App().Audio().History(), "Click"), 1);
    EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
}  // namespace knockabout
