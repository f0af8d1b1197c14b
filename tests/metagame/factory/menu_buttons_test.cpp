/*
 * Checks that a bar of tab buttons lights the tab whose game state is current. The test builds a
 * two-tab screen from inline templates, changes the state first directly, then by a tap, then to
 * one without a tab, and reads the outcome from the colour of each tab's Face image.
 */
#include "metagame/factory/menu_buttons.h"

#include "engine/ui/image.h"
#include "framework/core/states/game_state_manager.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

using MenuTabs = ScreensFixture;

TEST_F(MenuTabs, TheTabOfTheCurrentStateIsLitAndTheMenuPutsThemAllOut) {
    world.AddFile("Tab.template", R"(
base: Ui/Kit/IconButton
ChangeGameStateButton: {}
SwitchableUiImage: {switchableUiElement: Face}
MenuPanelButton: {selectSwitchableUiImage: ., changeGameStateButton: .}
set: {Face: {SwitchableUiImageElement: {type: Color, enableColor: white, disableColor: clear}}})");
    auto& bar = MakeScreen<MenuPanelPopupBase>(R"(
base: Ui/Kit/Screen
MenuPanelPopupBase: {menuPanelButtons: [Shop, Guns]}
children:
  - {template: Tab, name: Shop, RectTransform: {position: [-200, 0]}, ChangeGameStateButton: {switchState: Shop}}
  - {template: Tab, name: Guns, RectTransform: {position: [200, 0]}, ChangeGameStateButton: {switchState: Guns}})");
    const auto lit = [&] {
        std::string names;
        // The template gives an unlit Face the colour clear, so alpha above zero means lit. The
        // names are joined, so two tabs lit at once would read "ShopGuns" and fail.
        for (const std::string tab : {"Shop", "Guns"}) names += Get<Image>(tab + "/Face").GetColor().A > 0 ? tab : "";
        return names;
    };
    GameStateManager& states = GameStateManager::Instance();
    states.SetGameState(GameState::Shop);
    Screens().ShowPopup(&bar);
    world.Run(1);
    EXPECT_EQ(lit(), "Shop");

    Tap("Guns");
    EXPECT_EQ(states.GetGameState(), GameState::Guns);
    EXPECT_EQ(lit(), "Guns");

    states.SetGameState(GameState::Menu);
    EXPECT_EQ(lit(), "");
}

}  // namespace
}  // namespace knockabout
