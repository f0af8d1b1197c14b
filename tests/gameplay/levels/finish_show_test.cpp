#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/animation/timeline_player.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_source_unit.h"
#include "gameplay/levels/finish/fatality_controller.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

// Tracks find their objects by name only when they play, and a timeline without its marker would never end a level.
TEST(FinishShow, EveryFatalityPlaysToItsEndAndStartsAgainInTheShop) {
    Playtest game;
    game.TapWhenReady("FatalityShop");
    game.Wait(1);
    const auto* stage = App().GetScene().FindComponents<FatalityController>().at(0)->GetComponent<TimelinePlayer>();

    for (const auto& fatality : FatalitySkinResourceHandler::Instance().AvailableSkins()) {
        SCOPED_TRACE(fatality->Name());
        fatality->Use();
        game.Until([&] { return stage->Time() > 4; }, "the climax", 5);
        game.Until([&] { return stage->Time() < 1; }, "the next showing", 3);
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

// These are played by clips on objects that the level switches on, so nothing in the code would miss them.
TEST(FinishShow, ABossFightIsHeardFromTheBellToTheGong) {
    Playtest game;
    const std::vector<LevelPlace> levels = LevelPlaces();
    RestartAt(game, *std::ranges::find(levels, true, &LevelPlace::IsBoss));

    std::vector<std::string> heard;
    game.CallAfterEveryFrame([&] {
        for (const AudioSourceUnit* unit : App().GetScene().FindComponents<AudioSourceUnit>()) {
            if (unit->IsPlaying() && !std::ranges::count(heard, unit->Name())) heard.emplace_back(unit->Name());
        }
    });
    Player player(game, {.HitsMeter = true});
    bool isWon = false;
    for (int fights = 0; fights < 12 && !isWon; ++fights) {
        player.EnterFight();
        isWon = player.Fight().IsWon;
    }
    player.ReachFinishScreen();

    EXPECT_THAT(heard, testing::IsSupersetOf(
                           {"FightStart", "Swing", "PunchHeavy", "Knockout", "MeterPerfect", "FatalityFinish"}));
}

}  // namespace
}  // namespace knockabout
