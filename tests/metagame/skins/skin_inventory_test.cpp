/*
 * Checks how skins are owned, worn, saved and reported, using a handful of sets written for the
 * purpose. The fixture adds the skins and a handler template that lists them, then starts the
 * handler; tests change the state, kill or restart the world and look at what comes back. Problems
 * are collected by the world as messages and errors, and the tests take them from there. Two tests
 * use the handler for hands instead, since its parts can be lent and laid out in rows.
 */
#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/storage/save_store.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_rewards.h"
#include "support/sent_events.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

class Skins : public testing::Test {
protected:
    Skins() {
        // The plain set is the default and has no way of being got. Viking takes 3 videos or 500
        // coins, and the other three fill up to 100 percent.
        AddSet("plain", "");
        AddSet("Viking", "{type: Ads, value: 3}, {type: MainCurrency, value: 500}");
        for (const char* id : {"first", "second", "later"}) AddSet(id, "{type: PercentProgress, value: 100}");
        // Written before the first call of Sets, which needs both this template and the skins it
        // names. Viking is on neither progress list.
        _world.AddFile("Templates/SetsSkinResourceHandler.template", R"(
SetsSkinResourceHandler:
  defaultSkins: [plain]
  availableSkins: [plain, Viking, first, second, later]
  firstPriorityProgressSkins: [first, second]
  availableProgressSkins: [later]
  incompatibleConnectors: [Skins/Connectors/Hairs])");
        Sets().DummyCall();
    }

    void AddSet(std::string_view id, std::string_view ways) {
        // The id is used as the file name too, which is how Skin finds it again.
        _world.AddFile(fmt::format("{}.asset", id),
                       fmt::format("{{type: SetsSkinReward, skin: {}, skinType: Sets, skinGetInfos: [{}]}}", id, ways));
    }

    // What is checked after this comes from the save alone. Tests look skins up again by id
    // afterwards instead of keeping references across it.
    void KillAndStart() {
        _world.Kill();
        Sets().DummyCall();
    }

    static SetsSkinResourceHandler& Sets() { return SetsSkinResourceHandler::Instance(); }
    static SkinRewardSO& Skin(std::string_view id) { return *App().Assets().Load<SkinRewardSO>(id); }

    TestWorld _world;
};

TEST_F(Skins, AFreshInstallWearsTheDefaultAndLaterStartsWhatWasChosen) {
    EXPECT_EQ(Skin("plain").CurrentSkinState(), SkinState::Used);
    EXPECT_TRUE(Skin("plain").IsDefault());
    EXPECT_FALSE(Skin("plain").IsNew());
    EXPECT_EQ(App().Saves().Load("sets_used_skins_key", ""), "plain");

    Skin("Viking").Collect();
    // A skin is new from the moment it is collected until it is first used. The default is worn
    // from the start and so does not count as new.
    EXPECT_TRUE(Skin("Viking").IsNew());
    Skin("Viking").Use();
    EXPECT_FALSE(Skin("Viking").IsNew());
    KillAndStart();

    EXPECT_EQ(Skin("Viking").CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(Skin("plain").CurrentSkinState(), SkinState::Unlocked);
}

TEST_F(Skins, ASavedSkinThatNoLongerExistsGivesWayToTheDefault) {
    App().Saves().Save("sets_used_skins_key", "retired");
    App().Saves().Save("sets_last_progress_skin_key", "retired");
    KillAndStart();

    EXPECT_TRUE(Sets().IsUseDefaultSkin());
    // The progress skin saved under an unknown name is replaced by another, not left empty.
    EXPECT_NE(Sets().GetProgressSkin(), nullptr);
}

TEST_F(Skins, AnOutfitWornButNotOwnedGivesWayToTheDefaultAndIsTold) {
    // The unowned row must come first, since collecting Viking lasts into the following rounds.
    // The same saved name is used in both: it yields the default and one message, then Viking and
    // none.
    const std::tuple<bool, const char*, std::size_t> cases[] = {{false, "plain", 1}, {true, "Viking", 0}};
    for (const auto& [isOwned, worn, messages] : cases) {
        if (isOwned) Skin("Viking").Collect();
        App().Saves().Save("sets_used_skins_key", "Viking");
        KillAndStart();
        EXPECT_EQ(Sets().UsedSkinReward().Id(), worn);
        const std::vector<std::string> told = _world.TakeMessages();
        EXPECT_EQ(told.size(), messages) << worn;
        // Holds for an empty list as well, so it is the count above that tells the two rows apart.
        EXPECT_THAT(told, testing::Each(testing::HasSubstr("sets_used_skins_key in the default save file")));
    }
}

// The conveyor's pick is worn for one fight and never owned, so a save made during the fight is no damage.
TEST(FactorySkins, APartLentForAFightIsNoDamage) {
    TestWorld world;
    StartSkinHandlers();
    const std::string lent = HandsResourceHandler::Instance().NotPurchasedSkins().at(0)->Id();
    // The part is worn without being owned, as in the row for the unowned Viking above. For hands
    // this has to last through the kill and raise no message.
    HandsResourceHandler::Instance().Use(lent, false);
    world.Kill();
    StartSkinHandlers();
    EXPECT_EQ(HandsResourceHandler::Instance().UsedSkin(), lent);
    EXPECT_THAT(world.TakeMessages(), testing::IsEmpty());
}

TEST_F(Skins, ADamagedSaveLosesOnlyItsBrokenItemsAndTheBoughtSkinsStay) {
    Skin("Viking").Collect();
    Skin("Viking").Use();
    Skin("first").Collect({40, SkinGetType::PercentProgress, "percent_progress"}, true);
    Json::List owned = *App().Saves().Load<Json>("sets_purchased_skins_key").As<Json::List>();
    // Puts a number in among the names, right behind the first. The skins on both sides of it must
    // come through: plain before it and Viking after it.
    owned.insert(owned.begin() + 1, 7);
    App().Saves().Save("sets_purchased_skins_key", Json(owned));
    Json::Object progress = *App().Saves().Load<Json>("sets_skins_progress_key").As<Json::Object>();
    // Gives one skin's progress the wrong type, while the 40 percent of the other stays valid
    // beside it.
    progress.emplace_back("second", "broken");
    App().Saves().Save("sets_skins_progress_key", Json(progress));
    KillAndStart();

    EXPECT_EQ(Skin("Viking").CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(Skin("first").GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 40);
    EXPECT_TRUE(Sets().HasResource(SkinValue("plain")));
    const std::vector<std::string> messages = _world.TakeMessages();
    // One message for each damaged key, with the progress reported before the purchases.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[0], testing::HasSubstr("sets_skins_progress_key"));
    EXPECT_THAT(messages[1], testing::HasSubstr("sets_purchased_skins_key in the default save file"));
}

TEST_F(Skins, VideosAddUpAcrossRestartsUntilTheSkinIsWon) {
    const SkinValue video(1, SkinGetType::Ads, "specific_ads");
    Skin("Viking").Collect(video, true);
    Skin("Viking").Collect({300, SkinGetType::MainCurrency, "specific_currency"}, true);
    Skin("Viking").Collect(video, true);
    KillAndStart();

    // Two of 3 videos and 300 of 500 coins: the ways are counted apart and do not add up to a
    // purchase.
    EXPECT_EQ(Skin("Viking").CurrentSkinState(), SkinState::Locked);
    EXPECT_EQ(Skin("Viking").GetSkinProgressInfo(SkinGetType::Ads).Value, 2);
    EXPECT_EQ(Skin("Viking").GetSkinProgressInfo(SkinGetType::MainCurrency).Value, 300);

    Skin("Viking").Collect(video, true);
    EXPECT_EQ(Skin("Viking").CurrentSkinState(), SkinState::Unlocked);
    // The third video unlocks the skin and clears its progress, which then equals an empty record.
    EXPECT_EQ(Skin("Viking").GetSkinProgressInfo(SkinGetType::Ads), SkinProgressInfo());
}

TEST_F(Skins, EachNewSkinButTheDefaultIsReportedOnce) {
    Skin("Viking").Collect({500, SkinGetType::MainCurrency, "specific_currency"}, true);
    // Viking is owned already, so this second call must not be reported. Collecting without a
    // value, as for the next skin, is reported as "debug".
    Skin("Viking").Collect();
    Skin("later").Collect();
    _world.Restart();

    const auto unlock = [](const std::string& name, const std::string& how) {
        return R"({"event":"skin_unlock","parameters":{"skin_type":"sets","skin_name":")" + name +
               R"(","skin_rarity":"common","unlock_type":")" + how + R"("}})";
    };
    // The whole list is compared, so a line for the default or a repeated one would fail. The
    // names are sent in lower case.
    EXPECT_EQ(SentLines(_world.DataFolder()),
              (std::vector{unlock("viking", "specific_currency"), unlock("later", "debug")}));
}

TEST_F(Skins, AnUnknownSkinCannotBeOwned) {
    // The name is on no list, so the call must leave one error behind and change nothing.
    Sets().AddResource(SkinValue("nobody"));

    EXPECT_EQ(_world.TakeErrors().size(), 1u);
    EXPECT_FALSE(Sets().HasResource(SkinValue("nobody")));
}

TEST_F(Skins, TheProgressBarWorksThroughThePrioritySkinsFirst) {
    // Either priority skin may be picked first, so the test asks which it was and works out the
    // other.
    const std::string one = Sets().GetProgressSkin()->Id();
    const std::string other = one == "first" ? "second" : "first";
    // The pick itself is saved: after a kill the same skin has to be offered again.
    KillAndStart();
    ASSERT_EQ(Sets().GetProgressSkin()->Id(), one);

    Skin(one).ResetProgressSkin();
    EXPECT_EQ(Sets().GetProgressSkin()->Id(), other) << "a skin that was turned down makes way";
    Skin(other).Collect();
    // The skin that was turned down returns, because it is the last priority skin not yet owned
    // and still goes before "later".
    EXPECT_EQ(Sets().GetProgressSkin()->Id(), one);
    Skin(one).Collect();
    Skin("later").ResetProgressSkin();
    EXPECT_EQ(Sets().GetProgressSkin()->Id(), "later") << "unless it is the last";
    Skin("later").Collect();
    // Viking is not owned either, but it is on no progress list and so is not offered.
    EXPECT_EQ(Sets().GetProgressSkin(), nullptr);
}

TEST_F(Skins, ANewSetTakesTheWigOffButTheSameSetDoesNot) {
    SkinInventory& hairs = HairsSkinResourceHandler::Instance();
    int changes = 0;
    // Counts each of the three calls of Use below, including the one for the set that is already
    // worn.
    Sets().OnChangeUsedSkin.Add([&](ISkinReward&) { ++changes; });
    hairs.Use("wig", true);

    Skin("plain").Use();
    EXPECT_EQ(hairs.UsedSkin(), "wig");
    // With `false` the set changes but the wig stays on. The plain call for Viking takes it off.
    Skin("first").Use(false);
    EXPECT_EQ(hairs.UsedSkin(), "wig");
    Skin("Viking").Use();
    EXPECT_TRUE(hairs.IsUseDefaultSkin());
    EXPECT_EQ(changes, 3);
}

TEST_F(Skins, BrokenListsAreFoundOut) {
    EXPECT_NE(_world.Refusal("SetsSkinResourceHandler: {availableSkins: [plain]}").find("defaultSkins"),
              std::string::npos);
    AddSet("free", "{type: PercentProgress, value: 0}");
    // Viking has no percentage to fill at all, and "free" has one with a goal of 0. Either is
    // refused as a progress skin, with its name in the message.
    for (const std::string unfillable : {"Viking", "free"}) {
        EXPECT_NE(_world
                      .Refusal(fmt::format(
                          "SetsSkinResourceHandler: {{defaultSkins: [plain], availableProgressSkins: [first, {}]}}",
                          unfillable))
                      .find("No setup progress info in progress skin " + unfillable),
                  std::string::npos);
    }

    // The list is loaded as it is and only CheckSkinsList complains. Index 1 is the second item,
    // which is no skin, and the check goes on past it to find the repeated name at the end.
    _world
        .Spawn<SetsSkinResourceHandler>(R"(
SetsSkinResourceHandler:
  defaultSkins: [plain]
  availableSkins: [plain, {type: MainCurrencyRewardSO}, Viking, plain])")
        .CheckSkinsList();
    EXPECT_EQ(_world.TakeErrors(), (std::vector<std::string>{"Fixture in index 1 in not SkinRewardSO",
                                                             "Duplicate id: plain in 'plain' and 'plain'"}));
}

TEST_F(Skins, ARowHoldsDifferentPartsThenEmptySlotsAndAnEpicTakesTheLast) {
    // Only "gold" is treated as epic: `b` has its rarity with a capital letter and still lands
    // among the ordinary parts. The set at the end of the list must not turn up in any row.
    const FactoryInventory& hands = _world.Spawn<HandsResourceHandler>(R"(
HandsResourceHandler:
  defaultSkins: [Parts/Hands/Default]
  emptyFactoryReward: {base: Parts/Hands/Default, skin: empty}
  availableSkins:
    - {base: Parts/Hands/Default, skin: a}
    - {base: Parts/Hands/Default, skin: gold, skinRarity: epic}
    - {base: Parts/Hands/Default, skin: b, skinRarity: Epic}
    - plain)");
    const auto describe = [](const FactoryRewardItemInfo& slot) {
        return fmt::format("{} {}", EnumName(slot.Type), slot.Reward->Id());
    };

    const auto plain = hands.GetFactoryRewards(3, false);
    ASSERT_EQ(plain.Rewards.size(), 3u);
    // The order of the parts is not fixed, so the first two are compared as a set. With three
    // places and two ordinary parts, the last is locked and holds the empty reward.
    EXPECT_EQ((std::set{describe(plain.Rewards[0]), describe(plain.Rewards[1])}),
              (std::set<std::string>{"Default a", "Default b"}));
    EXPECT_EQ(describe(plain.Rewards[2]), "Locked empty");
    EXPECT_TRUE(plain.Reserves.empty());

    const auto epic = hands.GetFactoryRewards(2, true);
    EXPECT_EQ(describe(epic.Rewards.at(1)), "Ad gold");
    // The reserve at 1 belongs to the epic's place. Together with the first part it makes up both
    // ordinary ones, so the two cannot be the same.
    EXPECT_EQ((std::set{describe(epic.Rewards[0]), describe(epic.Reserves.at(1))}),
              (std::set<std::string>{"Default a", "Default b"}));

    // A row without places stays empty even when an epic is asked for.
    EXPECT_TRUE(hands.GetFactoryRewards(0, true).Rewards.empty());
}

}  // namespace
}  // namespace knockabout
