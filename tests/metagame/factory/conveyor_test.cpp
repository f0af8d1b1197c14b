/*
 * Plays the menu in which rows of robot parts come past on a conveyor, a claw fits the picked one,
 * and Play follows after two picks. Most tests pick by target name, wait for the next row and then
 * look at the skin inventories, the scene or the offered targets. Parts are on offer only while a
 * row stands still, so waiting for them also waits for the movement to end. Other tests break in
 * on that movement with skips, shops, blocked input or raw touches, to show that no tap, copy or
 * block is left over.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/game_time.h"
#include "engine/ui/text.h"
#include "framework/ui/toasts/toast_manager.h"
#include "framework/ui/toasts/toast_popup.h"
#include "gameplay/weapons/bullet_base.h"
#include "metagame/factory/machine/factory_environment.h"
#include "metagame/factory/menu_game_state_entity.h"
#include "metagame/factory/panel/panel_item_element.h"
#include "metagame/factory/panel/play_panel_item.h"
#include "metagame/skins/skin_rewards.h"
#include "playtest/player.h"
#include "services/statistics/statistics_manager.h"
#include "support/playtest_fixture.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Conveyor : public PlaytestFixture {
protected:
    /// The targets whose names begin so.
    static std::vector<std::string> Offered(std::string_view prefix) {
        // Names are collected afresh on each call, since targets come and go as the conveyor
        // moves.
        std::vector<std::string> names;
        for (const Target& target : Targets()) {
            if (target.Name.starts_with(prefix)) names.push_back(target.Name);
        }
        return names;
    }

    // Part:rifle gives rifle. A name without a colon comes back whole, because npos + 1 wraps
    // round to 0.
    static std::string IdOf(const std::string& target) { return target.substr(target.find(':') + 1); }
    static SceneObject& Menu(std::string_view path) { return *Ref(MenuGameStateEntity::Instance().Owner().Find(path)); }
    static SkinInventory& Hands() { return HandsResourceHandler::Instance(); }

    // Can be called right after a pick: the old row stops being offered at once, so what turns up
    // is the next one.
    std::vector<std::string> AwaitRow() {
        game.Until([] { return !Offered("Part:").empty(); }, "a row of parts", 5);
        return Offered("Part:");
    }

    void StartAfterLevels(int completed) {
        // Set before the restart, because the menu decides what to offer when it is built.
        StatisticsManager::Instance().SetCompletedLevelsCount(completed);
        game.Restart();
        AwaitRow();
    }

    /// Starts where the epic parts are first on offer, and waits for a video to load.
    std::string AwaitEpic() {
        StartAfterLevels(2);
        game.Wait(1);
        // The at() throws if no epic part is on offer, so a test cannot go on without one.
        return Offered("Epic:").at(0);
    }
};

TEST_F(Conveyor, TwoPicksAndPlayLeadIntoAFightWithThosePartsOnLoan) {
    const std::string hands = AwaitRow().at(0);
    game.Tap(hands);
    EXPECT_THAT(Offered("Part:"), IsEmpty()) << "one pick to a row";
    const std::string legs = AwaitRow().at(2);
    game.Tap(legs);
    game.Until("targets", "Play", 5);
    game.Tap("Play");
    game.Until(&IsFightRunning, "the fight", 5);

    EXPECT_LT(App().Time().RealNow(), 5);
    EXPECT_EQ(Hands().UsedSkin(), IdOf(hands));
    EXPECT_EQ(LegsResourceHandler::Instance().UsedSkin(), IdOf(legs));
    // Worn but still listed as not purchased: this is what makes the part a loan. The cast finds
    // the same object under the type the list holds.
    EXPECT_THAT(Hands().NotPurchasedSkins(), testing::Contains(dynamic_cast<RewardSO*>(&Hands().UsedSkinReward())));

    Player(game).ReturnToMenu();
    // The loan ends with the fight, and the robot is back in its default parts.
    EXPECT_TRUE(Hands().IsUseDefaultSkin());
    EXPECT_THAT(Offered("Part:"), SizeIs(3));
}

TEST_F(Conveyor, TheWorkshopComesOnInItsPosesWithTheHintHidden) {
    // As the first frame leaves them, nearly as they stand a moment later: no pose of their own was on screen before.
    const std::vector<const SceneObject*> joints{&Menu("RightArm/Elbow"), &Menu("LeftArm/Wrist"),
                                                 &Menu("Robot/RightHand")};
    std::vector<Quaternion> first;
    for (const SceneObject* joint : joints) first.push_back(joint->LocalRotation());
    EXPECT_EQ(Menu("RightArm/Hint/Finger").LocalScale(), Vector3(0));

    game.Wait(0.3f);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // The angle between two rotations is twice the arc cosine of their dot product. The
        // absolute value is taken because q and -q are the same rotation, and the cap at 1 keeps a
        // rounding error from turning the result into NaN. A cosine of 0.999 already gives about
        // 5.1 degrees, just over the limit.
        const float cosine = std::min(1.0f, std::abs(glm::dot(first[i], joints[i]->LocalRotation())));
        EXPECT_LT(glm::degrees(2 * std::acos(cosine)), 5) << joints[i]->Name();
    }
}

TEST_F(Conveyor, TheClawCarriesThePartWhileADuplicateHoldsItsPlace) {
    Player(game).Play(1);  // The robot comes back to the menu in the pose in which it left.
    const std::string hands = AwaitRow().at(0);
    const SceneObject& forearm = Menu("Robot/ForearmL");
    const SceneObject& grip = Menu("RightArm/Grip");
    // Noted before the pick, as the place the forearm leaves and must come back to.
    const Vector3 socket = forearm.Position();
    const auto duplicates = [] { return Menu("Robot").GetComponentsInChildren<FactoryEmptySkinElement>(); };
    EXPECT_THAT(duplicates(), IsEmpty());

    game.Tap(hands);
    // Long enough for the claw to have taken the part away, and short enough that it has not yet
    // brought it back.
    game.Wait(0.4f);
    EXPECT_LT(glm::distance(forearm.Position(), grip.Position()), 0.2f);
    EXPECT_GT(glm::distance(forearm.Position(), socket), 0.8f);
    ASSERT_THAT(duplicates(), testing::Not(IsEmpty()));
    for (const FactoryEmptySkinElement* duplicate : duplicates())
        EXPECT_NEAR(duplicate->Owner().Position().z, socket.z, 0.15f);

    AwaitRow();
    EXPECT_LT(glm::distance(forearm.Position(), socket), 0.1f);
    EXPECT_THAT(duplicates(), IsEmpty());
}

TEST_F(Conveyor, EpicPartsAreOfferedOnEveryThirdVisitFromTheThird) {
    std::vector<int> visits;
    for (int completed = -1; completed <= 5; ++completed) {
        StartAfterLevels(completed);
        if (!Offered("Epic:").empty()) visits.push_back(completed);
    }
    // An offer comes when completed + 1 is a multiple of 3, as with 2 and 5. For -1 the sum is 0,
    // a multiple as well, yet nothing may be offered there.
    EXPECT_THAT(visits, ElementsAre(2, 5));
}

TEST_F(Conveyor, AWatchedVideoBuysTheEpicPartAndEndsTheOffer) {
    const std::string epic = AwaitEpic();
    game.Tap(epic);
    game.Wait(0.5f);
    game.Down({0.5f, 0.72f});  // On the advertisement, with a part behind it.
    game.Up();

    EXPECT_THAT(AwaitRow(), SizeIs(3));
    EXPECT_THAT(Offered("Epic:"), IsEmpty());
    // The epic part is worn, so the touch on the advertisement did not reach the part behind it.
    EXPECT_EQ(Hands().UsedSkin(), IdOf(epic));
}

TEST_F(Conveyor, AClosedVideoBuysNothingAndLeavesTheOfferInEveryRow) {
    const std::string epic = AwaitEpic();
    EXPECT_EQ(OpenVideo(epic), "factory_get_" + IdOf(epic));
    game.TapWhenReady("AdClose");
    const std::string ordinary = AwaitRow().at(0);
    // Closing the video early grants nothing, so the hands are still the default ones.
    EXPECT_TRUE(Hands().IsUseDefaultSkin());
    EXPECT_THAT(Offered("Epic:"), ElementsAre(epic));

    game.Tap(ordinary);
    AwaitRow();
    // The offer travels on to the next row after an ordinary pick, and there is still only one of
    // it.
    EXPECT_THAT(Offered("Epic:"), SizeIs(1));
}

TEST_F(Conveyor, TheInterfaceShieldsThePartsBehindIt) {
    // The place is worked out before the block, as a fraction of the screen, so that a raw touch
    // can land there afterwards.
    const Vector2 point = FindTarget(AwaitRow().at(0))->ScreenPoint / App().ScreenSize();
    ScreensManager::Instance().BlockUi(CreateObject("Holder"));
    // Screen points count upwards from the bottom and touches downwards from the top, hence 1 - y.
    game.Down({point.x, 1 - point.y});
    game.Up();

    EXPECT_TRUE(Hands().IsUseDefaultSkin());
}

TEST_F(Conveyor, OnAWideScreenOnlyTheRowInFrontCanBeTapped) {
    App().SetScreenSize({1920, 1080});
    // The wider view has room for neighbouring rows, but only the three parts in front may be
    // targets, and Play not yet.
    EXPECT_THAT(AwaitRow(), SizeIs(3));
    EXPECT_THAT(Offered("Play"), IsEmpty());
}

TEST_F(Conveyor, SkippingRowsInMidMoveStillBringsPlayToTheMiddle) {
    game.Wait(0.1f);
    // Two skips stand in for the two picks, the second arriving while the first movement is still
    // under way.
    MenuGameStateEntity::Instance().SkipCurrent();
    MenuGameStateEntity::Instance().SkipCurrent();
    game.Wait(1);
    EXPECT_NEAR(FindTarget("Play").value().ScreenPoint.x, App().ScreenSize().x / 2, 2);
    EXPECT_EQ(Menu("Display/Title").GetComponent<Text>()->GetText(), "Ready to fight!");

    // Play is the last stop, so one skip more must neither move it away nor keep the fight from
    // starting.
    MenuGameStateEntity::Instance().SkipCurrent();
    game.Wait(1);
    Player(game).EnterFight();
}

TEST_F(Conveyor, APartGrantedWhileTheClawFitsTheLastOneLeavesNoCopyOfThatOneBehind) {
    game.Tap(AwaitRow().at(0));
    MenuGameStateEntity::Instance().SkipCurrent();  // What the debug menu does after it grants a part.
    // Play on offer means that the skip moved the conveyor on without waiting for the claw.
    game.Until("targets", "Play", 5);
    game.Wait(2);  // For the claw to let go.

    EXPECT_THAT(Menu("Robot").GetComponentsInChildren<FactoryEmptySkinElement>(), IsEmpty());
}

TEST_F(Conveyor, BackFromAShopInMidMoveTheRowOnItsWayInWaitsUntilItHasArrived) {
    game.Tap(AwaitRow().at(0));
    const PlayPanelItem& play = *App().GetScene().FindComponents<PlayPanelItem>().at(0);
    const auto playX = [&play] { return play.Owner().Position().x; };
    game.Tap(AwaitRow().at(0));
    // The position of Play while its row still waits its turn. Any change from it shows that the
    // conveyor has started to move.
    const float waiting = playX();
    game.Tap("SetsShop");  // While the claw still fits the legs.
    game.Until("targets", "Close", 5);
    game.Until([&] { return playX() != waiting; }, "the conveyor to bring Play in", 5);
    game.Tap("Close");

    // Tapped as soon as it is in view, as a player would.
    const Collider& button = *play.Owner().GetComponentsInChildren<PanelItemElement>().at(0)->GetComponent<Collider>();
    const auto place = [&button] {
        return Vector2(App().Rendering().WorldCamera()->WorldToScreenPoint(button.GetBounds().Center)) /
               App().ScreenSize();
    };
    // Less than 0.3 from the middle is on screen but not yet in place, which is the moment wanted
    // for the tap.
    game.Until([&] { return std::abs(place().x - 0.5f) < 0.3f; }, "Play in view", 5);
    const Vector2 point = place();
    // Had Play already arrived, the tap would rightly start the fight and the test would show
    // nothing, so it stops here.
    ASSERT_GT(std::abs(point.x - 0.5f), 0.01f) << "Play is still on its way";
    game.Down({point.x, 1 - point.y});
    game.Up();
    game.Wait(1);
    EXPECT_EQ(GameStateName(), "Menu") << "a tap in mid-move starts nothing";

    // The early tap must not have used the button up: once the row stands still, Play works as
    // usual.
    game.Tap("Play");
    game.Until(&IsFightRunning, "the fight", 5);
}

TEST_F(Conveyor, InTheSetsShopTheRobotChangesBehindTheCapsulesShutterWithInputHeldThroughout) {
    auto& room = *Menu("Workshop").GetComponent<FactoryEnvironment>();
    const MeshRenderer& head = *Menu("Robot/Head/Look").GetComponent<MeshRenderer>();
    // Kept as a pointer, so that the change of head can be recognised by the mesh being another
    // object.
    const Mesh* oldHead = head.GetMesh();
    AwaitRow();
    room.SelectSkin();
    EXPECT_FALSE(IsInputBlocked()) << "there is no capsule outside the shop";

    MenuGameStateEntity::Instance().SetCurrentState(MenuState::SetsShop);
    game.Wait(1);
    EXPECT_TRUE(Menu("Capsule").IsActive());
    SetsSkinResourceHandler::Instance().SkinForId("cat")->Use(true);
    // The toast is opened before the robot changes and closed during it, to show that its closing
    // does not release the block held by the capsule.
    ToastManager::Instance().ShowNoNetwork();
    room.SelectSkin();
    // A toast closes as its last line goes, which lifts nobody's block.
    ScreensManager::Instance().GetScreen<ToastPopup>()->ClosePopup();
    EXPECT_TRUE(IsInputBlocked());
    // The old head stays on while the shutter is closing, so the swap is never seen.
    EXPECT_EQ(head.GetMesh(), oldHead);
    game.Until([] { return !IsInputBlocked(); }, "the capsule", 1);
    EXPECT_NE(head.GetMesh(), oldHead);
    EXPECT_LT(Menu("Capsule/Shutter").LocalScale().y, 0.05f) << "input came back before the shutter was up";

    MenuGameStateEntity::Instance().SetCurrentState(MenuState::Factory);
    EXPECT_THAT(AwaitRow(), SizeIs(3));
    game.Wait(0.5f);
    // The capsule needs a moment to leave after the return to the factory, so it is checked after
    // the row has arrived.
    EXPECT_FALSE(Menu("Capsule").IsActive());
}

TEST(ConveyorWeapons, ThePickedRifleFiresInTheFight) {
    // The seed decides which parts come first, so seeds are tried until a first row holds the
    // rifle. If none of the 20 does, the test fails instead of passing without a shot.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        PlaytestOptions options;
        options.Seed = seed;
        Playtest game(options);
        game.Wait(1);
        if (!FindTarget("Part:rifle")) continue;

        Player(game, {.Favourites = {"rifle"}}).EnterFight();
        game.Until([] { return !App().GetScene().FindComponents<BulletBase>().empty(); }, "a bullet", 5);
        return;
    }
    FAIL() << "The conveyor never offered the rifle";
}

TEST(MenuContent, WhatCannotWorkIsRefused) {
    TestWorld world;
    // Each change spoils one field of a working menu, and the complaint must name what is wrong.
    // In the last case a second Factory state takes the place of the shop's, so the missing
    // SetsShop is what gets reported.
    for (const auto& [change, field] : {
             std::pair{"frequencyLevelIndexForEpic: 0", "frequencyLevelIndexForEpic"},
             {"rewardsFactoryInfos.0.skinType: Hat", "skinType"},
             {"stateInfos.1.menuState: Factory", "SetsShop"},
         }) {
        EXPECT_THAT(
            world.Refusal(fmt::format("base: Templates/MenuGameStateEntity\nset: {{MenuGameStateEntity.{}}}", change)),
            HasSubstr(field));
    }
}

}  // namespace
}  // namespace knockabout
