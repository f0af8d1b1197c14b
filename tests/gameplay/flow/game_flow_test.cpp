/*
 * Drives the whole game from the menu through fights to the finish screens and back, and checks
 * states, screens, saved progress and sent events. GameFlow tests use the fixture's game and often
 * end a fight by ForceKill, since the flow around the fight is what they test. GameFlowByTouch
 * tests make their own Playtest, and a Player fights there by itself. Level and health are looked
 * up anew for each use, because a return to the menu can bring another level.
 */
#include <gmock/gmock.h>

#include "engine/animation/timeline_player.h"
#include "engine/time/game_time.h"
#include "engine/ui/canvas_group.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/time/session_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/flow/local_game_container.h"
#include "gameplay/flow/local_game_state_manager.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/finish/fatality_game_state_entity.h"
#include "gameplay/levels/finish/level_finish_controller.h"
#include "gameplay/levels/level.h"
#include "gameplay/levels/level_catalogue.h"
#include "gameplay/screens/finish_screen_base.h"
#include "playtest/fight_watch.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "support/playtest_fixture.h"
#include "support/sent_events.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

Level& CurrentLevel() {
    return *Ref(CommonLevelsManager::Instance().GetCurrentLevel<Level>());
}
HealthComponent& Health(CharacterTeam team) {
    return CurrentLevel().GetCharacter(team)->GetHealthComponent();
}

/// Has the menu make the first boss, as the debug menu would.
void ChooseBoss(Playtest& game) {
    // Location and level are both set before the transition, so that the menu makes its level from
    // them. The first location has to contain a boss, since the result of the search is used as it
    // is.
    const CommonLocationInfo& location = CommonLevelsManager::Instance().CurrentLocationsSettings().LocationByIndex(0);
    LocalGameStateManager& states = LocalGameStateManager::Instance();
    states.SetCreateLocationInfo(&location);
    states.SetCreateLevelInfo(&*std::ranges::find(location.LevelInfos, LevelTypes::Boss, &CommonLevelInfo::Type));
    states.ShowTransition(GameState::Menu);
    game.Until([] { return CurrentLevel().IsBossLevel() && PopupNames().empty(); }, "the boss");
}

struct GameFlow : PlaytestFixture {
    void EnterFight() { Player(game).EnterFight(); }
    void ReturnToMenu() { Player(game).ReturnToMenu(); }
    void ReachFinishScreen() { Player(game).ReachFinishScreen(); }

    void BeatBossAndStopMeter(bool isPerfect) {
        ChooseBoss(game);
        EnterFight();
        Health(CharacterTeam::Enemy).ForceKill();
        EXPECT_TRUE(CurrentLevel().IsLevelFinished());
        Player(game, {.HitsMeter = isPerfect}).ReachFinishScreen();
    }

    // An entry is the event's name followed by those of the two values it has: a start reads
    // "level_start 1", a finish "level_finish 1 lose".
    std::vector<std::string> LevelReports() const { return LevelEvents(game.DataFolder(), {"level_count", "result"}); }
};

TEST_F(GameFlow, TheLevelIsReadyBehindTheCurtainAndStartsWhenItHasOpened) {
    EXPECT_EQ(GameStateName(), "Menu");
    EXPECT_FALSE(CurrentLevel().Owner().IsActive());
    EXPECT_FALSE(GameContainer::Instance().GetCameraController());

    LocalGameStateManager::Instance().ShowTransition(GameState::Game);
    game.Until("state", "Game");
    // The state is already Game, but the level is merely Initialized and has reported no start;
    // that comes once the fight runs.
    EXPECT_EQ(CurrentLevel().CurrentState(), CommonLevelState::Initialized);
    EXPECT_TRUE(GameContainer::Instance().MainCamera());
    EXPECT_THAT(LevelReports(), testing::IsEmpty());

    game.Until(&IsFightRunning, "the start");
    EXPECT_EQ(ScreenName(), "GameScreen");
    EXPECT_THAT(PopupNames(), testing::IsEmpty());
    EXPECT_THAT(LevelReports(), ElementsAre("level_start 1"));
}

TEST_F(GameFlow, TheMenuFadesInOnceAtStartAndTheCoinsWithIt) {
    const auto& menu = *Ref(ScreensManager::Instance().GetCurrentScreen());
    EXPECT_EQ(menu.ScreenName(), "MenuScreen");
    const CanvasGroup& fade = *menu.GetComponent<CanvasGroup>();
    const CanvasGroup* coins = ScreensManager::Instance().GetUniversalScreen()->GetComponent<CanvasGroup>();
    ASSERT_TRUE(coins);
    float alpha = fade.Alpha();
    EXPECT_LT(alpha, 1);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(coins->Alpha(), fade.Alpha()) << "frame " << frame;
        game.Step();
        // Equal values may follow each other, but the fade must not go back, and after 30 frames
        // it has to be at exactly 1.
        EXPECT_GE(fade.Alpha(), alpha) << "frame " << frame;
        alpha = fade.Alpha();
    }
    EXPECT_EQ(alpha, 1);
}

TEST_F(GameFlow, AWinLeadsToTheNextLevelAndALossToTheSameOne) {
    const std::string first = LevelName();
    EnterFight();
    Health(CharacterTeam::Player).ForceKill();
    ReachFinishScreen();
    EXPECT_EQ(ScreenName(), "FinishLoseScreen");
    EXPECT_EQ(GameStateName(), "Finish");
    ReturnToMenu();
    EXPECT_EQ(LevelName(), first);

    EnterFight();
    Health(CharacterTeam::Enemy).ForceKill();
    ReachFinishScreen();
    EXPECT_EQ(ScreenName(), "FinishWinScreen");
    ReturnToMenu();
    EXPECT_NE(LevelName(), first);
    EXPECT_EQ(App().Time().Scale(), 1);
    // The number counts fights begun, not levels: the second fight is another try at the first
    // level and is still number 2.
    EXPECT_THAT(LevelReports(),
                ElementsAre("level_start 1", "level_finish 1 lose", "level_start 2", "level_finish 2 win"));
}

TEST_F(GameFlow, TheHintStaysUntilTheFirstTouchOfEachFight) {
    for (int fight = 0; fight < 2; ++fight) {
        EnterFight();
        const Ref hint = ScreensManager::Instance().GetCurrentScreen()->Owner().Find("Hint");
        game.Wait(0.5f);
        EXPECT_TRUE(hint->IsActive());
        game.Tap("TouchArea");
        EXPECT_FALSE(hint->IsActive());
        Health(CharacterTeam::Player).ForceKill();
    }
}

TEST_F(GameFlow, StrongHitsKeepTimeSlowUntilAMomentAfterTheLast) {
    EnterFight();
    const auto hit = [](float force, float damage) {
        Health(CharacterTeam::Enemy).TryDamage({.Force = force, .Damage = damage, .ForceMultiplier = 1});
    };
    const float quarter = Health(CharacterTeam::Enemy).CurrentStartHealth() / 4;
    // A force 1 below the limit leaves time alone even when it does damage; the lost quarter of
    // health shows up as a progress of 0.25.
    hit(CurrentLevel().MinForce() - 1, quarter);
    game.Wait(0.2f);
    EXPECT_EQ(App().Time().Scale(), 1);
    EXPECT_FLOAT_EQ(CurrentLevel().Progress(), 0.25f);

    hit(CurrentLevel().MinForce(), 0);
    game.Wait(0.2f);
    const float slow = App().Time().Scale();
    EXPECT_LT(slow, 1);
    // Five strong hits come 0.2 seconds apart and the scale stays the same, so they neither add up
    // nor let time recover in between. After the last one, time must be normal again within 1
    // second.
    for (int more = 0; more < 4; ++more) {
        hit(CurrentLevel().MinForce(), 0);
        game.Wait(0.2f);
        EXPECT_EQ(App().Time().Scale(), slow);
    }
    game.Until("timeScale", "1.0", 1);

    hit(0, 4 * quarter);
    // One quarter and four more make 1.25: progress is not cut off at 1. The 1e-5 allows for
    // rounding.
    EXPECT_GE(CurrentLevel().Progress(), 1.25f - 1e-5f);
}

TEST_F(GameFlow, AnEnemyThatFallsOffTheArenaLoses) {
    EnterFight();
    // Moves the parts beside the centre point down together by the same 8, so the body keeps its
    // shape and its joints are not stretched.
    for (SceneObject* part : CurrentLevel().GetCharacter(CharacterTeam::Enemy)->CenterPoint().Parent()->Children()) {
        part->SetPosition(part->Position() - Axis::Up * 8.0f);
    }
    game.Until([] { return !IsFightRunning(); }, "the fall", 1);
    ReachFinishScreen();
    EXPECT_EQ(ScreenName(), "FinishWinScreen");
}

TEST_F(GameFlow, TheMeterDecidesTheFatalityButNotTheWin) {
    // The missed meter in the middle round costs the fatality but still counts as a win. The third
    // round, perfect again, shows that the miss does not carry over.
    for (const bool isPerfect : {true, false, true}) {
        BeatBossAndStopMeter(isPerfect);
        EXPECT_EQ(ScreenName(), "FinishWinScreen");
        EXPECT_EQ(CurrentLevel().GetLevelFinishController().IsFatalityCompleted(), isPerfect);
        EXPECT_EQ(App().Time().Scale() == 1, isPerfect);
        ReturnToMenu();
    }
    EXPECT_EQ(CompletedLevels(), 3);
}

TEST_F(GameFlow, AGameEndedDuringTheFatalityKeepsItsWin) {
    ChooseBoss(game);
    EnterFight();
    Health(CharacterTeam::Enemy).ForceKill();
    // Once Stop can be tapped, the meter is waiting. The game is killed there, so the win has to
    // be saved and reported before the meter is stopped.
    game.Until("targets", "Stop", 10);
    game.Pause();
    game.KillAndRestart();
    EXPECT_EQ(CompletedLevels(), 1);
    EXPECT_GT(Coins(), 0);
    EXPECT_THAT(LevelReports(), ElementsAre("level_start 1", "level_finish 1 win"));
}

TEST_F(GameFlow, ALostBossFightHasNoMeterAndTheChosenLevelIsForgotten) {
    const std::string saved = LevelName();
    ChooseBoss(game);
    EnterFight();
    Health(CharacterTeam::Player).ForceKill();
    game.Until("screen", "FinishLoseScreen", 10);
    ReturnToMenu();
    EXPECT_EQ(LevelName(), saved);
}

TEST_F(GameFlow, AskingToGoOnTwiceGoesOnOnce) {
    EnterFight();
    Health(CharacterTeam::Player).ForceKill();
    game.TapWhenReady("Next");
    const Ref screen = ScreensManager::Instance().GetCurrentScreen<FinishScreenBase>();
    game.Until("state", "Menu");
    // Going on a second time would replace this level and leave the Ref empty. The 4 seconds give
    // such a change time to happen.
    const Ref next = &CurrentLevel();
    screen->Finish();
    game.Wait(4);
    EXPECT_TRUE(next);
}

TEST_F(GameFlow, ThePreviewLoopsAndIsSilentWithTheSoundsOff) {
    FatalityGameStateEntity& preview = FatalityGameStateEntity::Instance();
    SoundManager::Instance().SwitchSfxAvailability();
    preview.SwitchFatalityState(true);
    preview.SwitchFatalityState(true);
    const auto& player = *Ref(preview.Owner().GetComponentInChildren<TimelinePlayer>());
    EXPECT_TRUE(player.IsAudioMuted());

    SoundManager::Instance().SwitchSfxAvailability();
    // The first round also starts below 0.5, so playback has to pass that point before a smaller
    // value can mean a second round.
    game.Wait(1);
    game.Until([&] { return player.Time() < 0.5f; }, "the second round", 15);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(player.IsAudioMuted());
    preview.SwitchFatalityState(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(GameFlowByTouch, AVisitWithoutAFightCountsAsPlayTime) {
    Playtest game;
    game.Wait(3);
    game.Restart();
    // The 3 seconds passed before the restart and without a fight, so they must have been kept
    // across it.
    EXPECT_GE(SessionManager::Instance().IngameTimeSeconds(), 3);
}

TEST(GameFlowByTouch, ABeatenPlayerTriesTheSameLevelAgain) {
    Playtest game;
    const LevelPlace last = LevelPlaces().back();
    Player player(game, {.Favourites = {"fists"}});
    int wins = 0;
    // Plays the last level until the player loses; a twelfth win in a row fails the test.
    // RestartAt goes back to that level each time, and the loss at the end must not add to the
    // completed levels.
    for (;; ++wins) {
        ASSERT_LT(wins, 12);
        RestartAt(game, last);
        player.EnterFight();
        const bool isWon = player.Fight().IsWon;
        player.ReachFinishScreen();
        if (!isWon) break;
    }
    EXPECT_EQ(ScreenName(), "FinishLoseScreen");
    EXPECT_EQ(LevelEvents(game.DataFolder(), {"level_type", "result"}).back(), "level_finish boss lose");
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    game.KillAndRestart();
    EXPECT_EQ(CompletedLevels(), wins);
    EXPECT_EQ(LevelName(), last.Name);
}

TEST(GameFlowByTouch, ABossIsBeatenAndFinishedAtAnyFrameRate) {
    for (const auto& [frameRate, isPerfect] : {std::pair{30.0f, true}, {60.0f, false}, {144.0f, true}}) {
        Playtest game({.FrameRate = frameRate});
        Player player(game, {.HitsMeter = isPerfect});
        // Allows ten tries: after a lost fight the player returns to the menu and the boss is
        // chosen again. Lost tries do not count as completed, which is why 1 is expected at the
        // end.
        for (int tries = 1;; ++tries) {
            ASSERT_LE(tries, 10) << frameRate;
            ChooseBoss(game);
            player.EnterFight();
            const FightWatch watch(game);
            const bool isWon = player.Fight().IsWon;
            EXPECT_EQ(watch.Fault(), "") << frameRate;
            if (isWon) break;
            player.ReturnToMenu();
        }
        player.ReachFinishScreen();
        EXPECT_EQ(CurrentLevel().GetLevelFinishController().IsFatalityCompleted(), isPerfect) << frameRate;
        EXPECT_EQ(LevelEvents(game.DataFolder(), {"level_type", "result"}).back(), "level_finish boss win");
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
        game.KillAndRestart();
        EXPECT_EQ(CompletedLevels(), 1);
    }
}

}  // namespace
}  // namespace knockabout
