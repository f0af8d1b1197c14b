/*
 * Works the debug menu the way a finger would, through named targets on the screen, and then reads
 * the result from the game's own managers. The fixture starts a game with the menu switched on;
 * its helpers need the panel to be open, so a test calls Open() first and Close() before it
 * touches the game again. Picking an option and applying it are separate steps, which lets a test
 * prepare a choice and apply it much later. Restarts tell what is saved from what lasts for one
 * run.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/time/game_time.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/characters/skins/character_mesh_renderer_skin_controller.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/shop/shop_screen_base.h"
#include "metagame/skins/skin_handlers.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "services/ads/advertisement_manager.h"
#include "support/log_watch.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

PlaytestOptions WithDebugMenu() {
    PlaytestOptions options;
    options.HasDebugMenu = true;
    return options;
}

class DebugMenu : public testing::Test {
protected:
    void Open() { _game.Tap("DebugMenuButton"); }

    /// The panel is over everything else, so its own button is the only one that can be reached.
    void Close() { _game.Tap("Close"); }

    // The first tap puts the focus on the field, so that the text goes there. The button beside it
    // is named after the row, as in "AddMoney.Apply".
    void Enter(const std::string& row, const std::string& text) {
        _game.Tap(row);
        _game.Type(text);
        _game.Tap(row + ".Apply");
    }

    /// Scrolls the row's list until the option shows, and picks it.
    void Select(const std::string& row, const std::string& option) {
        _game.Tap(row);
        // Gives up after 20 swipes, so a misspelt option fails at the tap below instead of
        // scrolling forever.
        for (int swipe = 0; !FindTarget(option) && swipe < 20; ++swipe) {
            const Vector2 lowest = Targets().back().ScreenPoint / App().ScreenSize();
            // Screen points count y from the bottom and the pointer counts it from the top, hence
            // 1 - y. A smaller pointer y is higher up, so the moves below drag the list upwards.
            _game.Down({lowest.x, 1 - lowest.y});
            for (const float rise : {0.05f, 0.2f}) _game.Move({lowest.x, 1 - lowest.y - rise});
            _game.Wait(0.3f);
            _game.Up();
        }
        _game.TapWhenReady(option, 3);
    }

    // For a choice that takes effect at once; Select() alone leaves it waiting in its row.
    void Choose(const std::string& row, const std::string& option) {
        Select(row, option);
        _game.Tap(row + ".Apply");
    }

    static const CommonLocationsSettings& Catalogue() {
        return CommonLevelsManager::Instance().CurrentLocationsSettings();
    }
    static std::string LastLevel() { return Catalogue().LocationInfos().back().LevelInfos.back().Name; }

    // Declared before the game, so it is built first and destroyed last, and is there while the
    // game starts and ends.
    LogWatch _log;
    Playtest _game{WithDebugMenu()};
};

TEST(DebugMenuButton, IsNotThereForPlayers) {
    const Playtest game;
    EXPECT_FALSE(FindTarget("DebugMenuButton"));
}

TEST(DebugMenuRows, AreRefusedWithoutATemplateForEachKindTheyUse) {
    TestWorld world;
    // Toggle, IntField and StringField have a template here, so Enum is the kind left to complain
    // about.
    const std::string container =
        "type: UiElementsContainer\nelementInfos: [{type: Toggle, uiElement: DebugMenu/ToggleRow}, "
        "{type: IntField, uiElement: DebugMenu/FieldRow}, {type: StringField, uiElement: DebugMenu/FieldRow}]";
    EXPECT_THAT(world.Refusal(container, ".asset"), testing::HasSubstr("has no row for Enum"));
}

TEST_F(DebugMenu, TheButtonIsDraggedWithoutOpeningAndStillWorksUnseen) {
    const Vector2 from = FindTarget("DebugMenuButton")->ScreenPoint / App().ScreenSize();
    _game.Down({from.x, 1 - from.y});
    _game.Run("move 0.5 0.5\nmove 0.75 0.25\nup");
    // The pointer was let go at 0.75 across and 0.25 down. On a screen of 540 by 960 that is x =
    // 405 and, counted from the bottom, y = 0.75 * 960 = 720.
    EXPECT_LT(glm::distance(FindTarget("DebugMenuButton").value().ScreenPoint, Vector2(405, 720)), 5);

    Open();
    _game.Run("tap MenuButtonVisibility\ntap UiVisibility");
    Close();
    EXPECT_EQ(App().GetScene().FindActive("ButtonCanvas")->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(ScreensManager::Instance().MainCanvasGroup().Alpha(), 0);

    // The button's alpha is 0 by now, yet it has to take the tap.
    Open();
    _game.Tap("UiVisibility");
    EXPECT_EQ(ScreensManager::Instance().MainCanvasGroup().Alpha(), 1);
}

TEST_F(DebugMenu, SwitchesAndNumbersTakeEffectAndOnlyWhatTheGameSavesSurvives) {
    const int coins = Coins();
    Open();
    Enter("AddMoney", "500");
    Enter("MaxFps", " 30 ");
    _game.Run("tap FPSCounter\ntap AdsDisabling");
    EXPECT_EQ(App().Time().TargetFrameRate(), 30);
    EXPECT_FALSE(App().Time().VerticalSync());
    EXPECT_TRUE(App().GetScene().FindActive("FrameCounter"));

    // Both entries log an error but differ in effect: the coins stay as they were, without even
    // the leading 12, while the frame rate target goes from 30 to 0.
    Enter("AddMoney", "12abc");
    Enter("MaxFps", "");
    EXPECT_THAT(_log.TakeErrors(), ElementsAre("Can't parse value", "Can't parse value"));
    EXPECT_EQ(App().Time().TargetFrameRate(), 0);

    _game.Restart();
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_TRUE(AdvertisementManager::Instance().IsAdsDisabled());
    EXPECT_FALSE(App().GetScene().FindActive("FrameCounter"));
}

TEST_F(DebugMenu, MoneyStopsAtTheTopAndAtZeroWhateverTheNumber) {
    Open();
    Enter("AddMoney", "99999999999");
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
    // The number is beyond int, and so is the one before it. Even cut to int's limits, the two
    // would add up to -1, which has to end as 0.
    Enter("AddMoney", "-99999999999");
    EXPECT_EQ(Coins(), 0);
    // The lowest int has no positive counterpart, so code that negates the amount would overflow
    // here.
    Enter("AddMoney", "-2147483648");
    Enter("AddMoney", "-5");
    EXPECT_EQ(Coins(), 0);
    // Exactly 7 shows that the withdrawals from an empty purse left no hidden debt.
    Enter("AddMoney", "7");
    _game.Restart();
    EXPECT_EQ(Coins(), 7);
}

TEST_F(DebugMenu, AChosenSetIsOnTheRobotAtOnceOnTheStandAndInTheShop) {
    // Compares addresses, not names: the robot has to wear the very SkinInfo that the used reward
    // hands out.
    const auto worn = [] {
        const auto& robot = *App().GetScene().FindActive("Robot")->GetComponent<PlayerCharacterVisual>();
        const SkinInfo* skin = robot.ComboSkinController().MeshRendererSkinController().CurrentSkinInfo();
        return skin == &SetsSkinResourceHandler::Instance().UsedSkinReward().GetSkinInfo();
    };
    Open();
    Choose("ChooseSet", "pirate");
    EXPECT_TRUE(worn());
    Close();
    _game.Run("tap SetsShop\nwait 1");
    Open();
    Choose("ChooseSet", "wizard");
    EXPECT_EQ(SetsSkinResourceHandler::Instance().UsedSkin(), "wizard");
    EXPECT_TRUE(worn());
    // The section that is already open has to follow the choice too, without being opened again.
    EXPECT_EQ(ScreensManager::Instance().GetCurrentScreen<ShopScreenBase>()->CurrentSection()->UsedReward()->Id(),
              "wizard");
}

TEST_F(DebugMenu, ChosenSkinsAreWornIntoTheFight) {
    Open();
    Choose("ChooseSet", "dino");
    Choose("ChooseHand", "minigun");
    Choose("ChooseLeg", "rockets");
    Close();
    _game.TapWhenReady("Play", 5);
    _game.Until("state", "Game", 5);
    EXPECT_EQ(SetsSkinResourceHandler::Instance().UsedSkin(), "dino");
    EXPECT_EQ(HandsResourceHandler::Instance().UsedSkin(), "minigun");
    EXPECT_EQ(LegsResourceHandler::Instance().UsedSkin(), "rockets");
}

TEST_F(DebugMenu, TheChosenLevelIsLoadedEvenFromTheTutorial) {
    const CommonLocationInfo& first = Catalogue().LocationByIndex(0);
    // The list holds copies of the names. The second round opens the panel in the fight that the
    // first one entered.
    for (const std::string& level : {first.LevelInfos.back().Name, LastLevel()}) {
        Open();
        Choose("ChooseLevel", level);
        Close();
        _game.Wait(2);
        Player(_game).EnterFight();
        EXPECT_EQ(LevelName(), level);
    }
}

class DebugMenuAtAnyMoment : public DebugMenu, public testing::WithParamInterface<const char*> {};

// Brings the game to the named moment, applies parts and a level there, and expects the menu with
// that level next. "Conveyor" matches no branch below, so it stands for the game as it starts.
TEST_P(DebugMenuAtAnyMoment, ChoosingALevelOrAPartLeavesAPlayableGame) {
    Player player(_game);
    const std::string moment = GetParam();
    Open();
    // Picked now but applied further down, so that scrolling the list takes no time at the moment
    // under test.
    Select("ChooseLevel", LastLevel());
    Close();

    if (moment == "Attaching" || moment.ends_with("Shop")) player.ReturnToMenu();
    if (moment == "Attaching") _game.Tap(Targets().back().Name);
    // The parameter doubles as the name of the button to tap.
    if (moment.ends_with("Shop")) _game.Run("tap " + moment + "\nwait 1");
    if (moment == "Curtain") player.ReturnToMenu();
    if (moment == "Fight" || moment == "SlowMotion" || moment == "Finish") player.EnterFight();
    if (moment == "SlowMotion") _game.Until([] { return App().Time().Scale() < 0.9f; }, "slow motion", 120);
    if (moment == "Finish") player.ReachFinishScreen();
    if (moment == "Curtain") {
        Open();
        _game.Run("tap ChooseHand.Apply\ntap ChooseHand.Apply");
        Close();
        // Nothing waits after this tap, so the panel opens again right on top of the change it
        // starts.
        _game.TapWhenReady("Play");
    }

    Open();
    // Parts are applied before and after the level, with no wait between, and must not undo the
    // level's choice.
    _game.Run("tap ChooseHand.Apply\ntap ChooseLevel.Apply\ntap ChooseLeg.Apply\ntap ChooseLeg.Apply");
    Close();
    _game.Wait(4);
    EXPECT_EQ(ScreenName(), "MenuScreen");
    player.EnterFight();
    EXPECT_EQ(LevelName(), LastLevel());
    // Matters most after "SlowMotion", where the level was left with the scale below 0.9.
    EXPECT_EQ(App().Time().Scale(), 1);
    player.ReturnToMenu();
}

// The values become parts of the test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, DebugMenuAtAnyMoment,
                         testing::Values("Conveyor", "Attaching", "SetsShop", "FatalityShop", "Curtain", "Fight",
                                         "SlowMotion", "Finish"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace knockabout
