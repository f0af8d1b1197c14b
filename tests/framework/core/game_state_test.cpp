/*
 * Tests the game state manager and what hangs on it: callbacks for pairs of states, singleton
 * entities that show themselves in one state, and screen parts that follow the state. An entity
 * must be asked for once before it reacts, which is why the tests make a dummy call before they
 * change the state. Showing waits for the frame to be stepped, while hiding happens within the
 * state change itself. The container passes the camera rig to the entities, so its absence can be
 * tested too.
 */
#include <gtest/gtest.h>

#include "framework/core/states/game_container.h"
#include "framework/core/states/game_state_entity.h"
#include "framework/ui/switchable/game_state_switchable_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using enum GameState;

class Lobby final : public GameStateEntity<Lobby> {};

/// A container whose camera rig stands in the scene, and is there only while it is switched on, as a fight's is.
class Stage final : public GameContainer {
public:
    static void Describe(Fields<Stage>& fields) { fields.Add("rig", &Stage::_rig); }
    // An inactive rig is reported as no controller at all, so callers must cope with null even
    // when the content names a rig.
    CameraController* GetCameraController() const override { return _rig && _rig->Owner().IsActive() ? _rig : nullptr; }

private:
    Ref<CameraController> _rig;
};

struct GameStates : testing::Test {
    TestWorld World{[](TypeRegistry& types) {
        types.Add<Lobby>();
        types.Add<Stage>();
    }};
    // Declared after World, so that the application is running when the manager is first asked
    // for.
    GameStateManager& States = GameStateManager::Instance();
};

TEST_F(GameStates, AChangeRunsTheFirstCallbackForItsPairAndThenTheEvent) {
    std::string notes;
    States.RegisterState(Menu, {None, Finish}, [&] { notes += "enter "; });
    States.RegisterState(Menu, None, [&] { notes += "shadowed "; });
    // An empty callback still occupies its pair, so the one registered next for Menu to Game never
    // runs.
    States.RegisterState(Game, Menu, {});
    States.RegisterState(Game, Menu, [&] { notes += "shadowed "; });
    States.OnGameStateChanged.Add([&](GameState state) { notes += std::string(EnumName(state)) + " "; });

    for (const GameState state : {Menu, Menu, Game, Menu, Finish, Menu}) States.SetGameState(state);
    // The second Menu changes nothing and leaves no note. The return from Game has no callback of
    // its own and notes just the event, while the return from Finish matches the list in the first
    // registration and enters again.
    EXPECT_EQ(notes, "enter Menu Game Menu Finish enter Menu ");
    EXPECT_EQ(States.PrevState(), Finish);
}

TEST_F(GameStates, AnEntityShowsLateInTheFrameAndHidesAtOnce) {
    const SceneObject* room = World
                                  .Spawn(R"(
children: [{name: Lobby, Lobby: {gameState: Menu, stateObject: Room, cameraType: Menu}, children: [{name: Room}]}])")
                                  .Find("Room");
    // Setting up the entity must come first, because it would otherwise not hear of the change to
    // Menu.
    Lobby::Instance().DummyCall();
    States.SetGameState(Menu);
    EXPECT_FALSE(room->IsActive());
    World.Step();
    EXPECT_TRUE(room->IsActive());
    States.SetGameState(Game);
    EXPECT_FALSE(room->IsActive());
}

TEST_F(GameStates, AShowThatTheFrameHasOvertakenIsDropped) {
    const SceneObject* room =
        World.Spawn("children: [{name: Lobby, Lobby: {gameState: Menu, stateObject: Room}, children: [{name: Room}]}]")
            .Find("Room");
    Lobby::Instance().DummyCall();
    States.SetGameState(Menu);
    // Both changes fall into one frame. The show requested by Menu is still waiting when Game
    // arrives, and carrying it out would leave the room visible in the wrong state.
    States.SetGameState(Game);
    World.Step();
    EXPECT_FALSE(room->IsActive());
    EXPECT_FALSE(Lobby::Instance().IsActive());
}

TEST_F(GameStates, AnEntityShownBeforeTheRigWasThereLeavesItsTargetAlone) {
    const SceneObject& root = World.Spawn(R"(
children:
  - {name: Hero}
  - {name: Spot}
  - {name: Rig, active: false, Camera: {}, CameraController: {defaultCameraType: Far, defaultTarget: Hero, cameraInfos: [{type: Far}]}}
  - {name: GameContainer, Stage: {rig: Rig}}
  - {name: Lobby, Lobby: {gameState: Menu, cameraPoint: Spot}})");
    Lobby::Instance().DummyCall();
    States.SetGameState(Menu);
    World.Step();
    // The rig was off when the entity was shown, so its camera point was never applied. Hiding
    // must then not touch the target of a rig that has appeared since.
    root.Find("Rig")->SetActive(true);
    const CameraController& rig = *root.Find("Rig")->GetComponent<CameraController>();
    ASSERT_EQ(rig.CurrentTarget(), root.Find("Hero"));
    States.SetGameState(Game);
    EXPECT_EQ(rig.CurrentTarget(), root.Find("Hero"));
}

TEST_F(GameStates, AShownEntityAimsTheCameraAndGivesItBackWhenItHides) {
    const SceneObject& root = World.Spawn(R"(
children:
  - {name: Hero}
  - {name: Spot}
  - {name: Rig, Camera: {}, CameraController: {defaultCameraType: Far, defaultTarget: Hero, cameraInfos: [{type: Far}, {type: Near}]}}
  - {name: GameContainer, Stage: {rig: Rig}}
  - {name: Lobby, Lobby: {gameState: Game, cameraType: Near, cameraPoint: Spot}})");
    const CameraController& rig = *root.Find("Rig")->GetComponent<CameraController>();
    Lobby::Instance().DummyCall();
    States.SetGameState(Game);
    World.Step();
    EXPECT_EQ(rig.CurrentCameraInfo()->Type, "Near");
    EXPECT_EQ(rig.CurrentTarget(), root.Find("Spot"));
    States.SetGameState(Finish);
    // Hiding gives back the target but not the camera type: the rig returns from Spot to Hero and
    // stays on Near.
    EXPECT_EQ(rig.CurrentTarget(), root.Find("Hero"));
    EXPECT_EQ(rig.CurrentCameraInfo()->Type, "Near");
}

TEST_F(GameStates, PartsOfAScreenFollowTheStateWhileItIsShown) {
    auto& controller = World.Spawn<GameStateSwitchableController>(R"(
GameStateSwitchableController: {}
children: [{name: Shop, GameStateSwitchableUiElement: {activeStates: [Menu, Finish]}}])");
    const SceneObject* shop = controller.Owner().Find("Shop");
    controller.Create();
    controller.Show();
    // The state is still None when the controller is shown, and the shop lists only Menu and
    // Finish.
    EXPECT_FALSE(shop->IsActive());
    States.SetGameState(Menu);
    EXPECT_TRUE(shop->IsActive());
    controller.Hide();
    States.SetGameState(Game);
    // Game is not among the shop's states, yet it stays active, because a hidden controller no
    // longer passes changes on.
    EXPECT_TRUE(shop->IsActive());
}

}  // namespace
}  // namespace knockabout
