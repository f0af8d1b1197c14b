/*
 * Builds small shops from template text and checks their sections, tiles, random searches, links
 * and spend buttons. CloakShop writes the text, Open shows it and hands back the section, and a
 * test then taps targets or calls the section and buttons directly. Time moves only when a test
 * steps or runs the world, which lets a search be watched frame by frame or cut short. The wallet,
 * the saves and the worn skin outlive a single shop, so a second Open in the same test finds what
 * the first one left.
 */
#include "engine/storage/save_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/core/time/time_manager.h"
#include "framework/ui/toasts/toast_manager.h"
#include "framework/ui/toasts/toast_popup.h"
#include "gameplay/camera/camera_controller.h"
#include "metagame/resources/currencies.h"
#include "metagame/shop/buttons/shop_button_base.h"
#include "metagame/shop/links/deep_links.h"
#include "metagame/shop/sections/shop_section.h"
#include "metagame/shop/sections/unlock_random_element_button.h"
#include "metagame/shop/shop_game_state_entity.h"
#include "metagame/shop/spend/spend_button.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_reward_so.h"
#include "services/ads/advertisement_manager.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Shops that the game itself does not open, made from the game's own pieces.
struct Shop : ScreensFixture {
    static Wallet& Coins() { return MainMoneyHandler::Instance(); }

    /// A one-section shop of cloaks with a random unlock for 10 coins. `fields` are the section's own.
    static std::string CloakShop(
        std::string_view fields, std::string_view tile = "CloakTile",
        std::string_view skins = "Skins/Cloaks/Default, Skins/Cloaks/Royal, Skins/Cloaks/Wings") {
        // Doubled braces come out as single ones. The three placeholders take the tile, the skins
        // and then the fields, which is not the order of the parameters. Empty `fields` leave a
        // comma before the closing brace, and the template format accepts that.
        return fmt::format(R"(
base: Ui/Shop/Shop
VerticalShopScreen: {{sections: [Board], closeButton: Close}}
set:
  Board:
    CloakSkinShopSection: {{rootSectionObject: Page, subsectionsRoot: Shelves, shopButtonTemplate: {},
      shopSubsectionTemplate: Ui/Shop/Shelf, shopSubsections: [{{height: 550, subsectionSkins: [{}]}}], {}}}
    children:
      - template: Ui/Shop/Page
      - template: Ui/Shop/UnlockRandom
        RectTransform: {{anchor: BottomLeft, position: [300, 142]}}
        UnlockRandomElementButton: {{section: Board, spendSettings: {{type: SpendMainCurrencySettings, mainCurrencyValue: 10}}}}
)",
                           tile, skins, fields);
    }

    Shop() {
        // The two templates differ only in the button component. CloakShop refers to them by file
        // name, so they have to be added before a shop is opened.
        for (const auto& [file, type] :
             {std::pair{"CloakTile", "CloakSkinShopButton"}, {"TryOnTile", "VerticalShopButton"}}) {
            // A flash falls from 1 to 0 within 0.05 seconds. The shortest switch time used in
            // these tests is 0.1, so one tile is dark again before the next lights up.
            world.AddFile(fmt::format("{}.template", file), fmt::format(R"(
base: Ui/Shop/Tile
{}: {{rootTransform: Lifted, switchableUiBackground: Card, skinImage: Icon, skinImageActivitySwitcher: Icon,
  selectButton: ., actionButton: Buy, infoPanel: Offer, buttomRoot: Offer, findCanvasGroup: Flash,
  findAnimationInfo: {{duration: 0.05, value: 1, curve: [[0, 1], [1, 0]]}}}})",
                                                                        type));
        }
        CloakSkinResourceHandler::Instance().DummyCall();
    }

    // Half a second is run before the section is handed back. The section is found by its object
    // name, so the text must keep calling it Board.
    ShopSection& Open(const std::string& text) {
        Screens().ShowScreen(&MakeScreen<ShopScreenBase>(text));
        world.Run(0.5f);
        return Get<ShopSection>("Board");
    }

    static std::string Worn() { return CloakSkinResourceHandler::Instance().UsedSkin(); }
    std::string TextOf(std::string_view path) const { return Get<Text>(path).GetText(); }
};

TEST_F(Shop, ASearchSlowsDownInRealTimeAndEndsOnItsWinner) {
    // The waits grow from 0.1 by 0.05 each: 0.1 + 0.15 + 0.2 + 0.25 + 0.3 = 1 second, or 60 frames
    // at 60 a second. None of the three cloaks is owned at the start.
    ShopSection& section =
        Open(CloakShop("searchRandomButtonInfo: {searchesCount: 5, timeBetweenSwitch: 0.1, increaseTimeDelta: 0.05}",
                       "CloakTile", "Skins/Cloaks/Hero, Skins/Cloaks/Royal, Skins/Cloaks/Wings"));
    // If the search followed game time, this would stretch it tenfold and the frame count below
    // would miss its range.
    TimeManager::Instance().SetTimeScale(0.1f);
    section.UnlockRandom("random_ads");
    // Two of three are locked straight after the call: the winner is owned before the search has
    // shown anything.
    EXPECT_EQ(section.LockedButtonsCount(), 2);

    std::vector<std::string> lit;
    int frames = 0;
    // The limit ends the loop when input is never released, and the count of 600 then fails the
    // check below.
    for (; Screens().IsUiBlocked() && frames < 600; ++frames) {
        world.Step();
        for (const auto& tile : section.CreatedButtons()) {
            const bool isLit = tile->Owner().Find("Flash")->GetComponent<CanvasGroup>()->Alpha() > 0;
            if (isLit && (lit.empty() || lit.back() != tile->Skin().Id())) lit.push_back(tile->Skin().Id());
        }
    }
    EXPECT_NEAR(frames, 60, 6);
    ASSERT_EQ(lit.size(), 5);  // Fewer if a tile had been lit twice in a row.
    EXPECT_EQ(Worn(), lit.back());
}

TEST_F(Shop, ASearchThatIsCutShortFreesInputAndLeavesItsWinnerOwnedButNotWorn) {
    const std::string shop =
        CloakShop("searchRandomButtonInfo: {searchesCount: 5, timeBetweenSwitch: 0.1}", "CloakTile",
                  "Skins/Cloaks/Default, Skins/Cloaks/Hero, Skins/Cloaks/Royal, Skins/Cloaks/Wings");
    // By its screen, or by switching off what holds it.
    for (const bool isObjectSwitchedOff : {false, true}) {
        // The second pass meets the same saves, with the first winner already owned, so the locked
        // count goes from 3 to 2 and then from 2 to 1. That is why it is read anew, and why four
        // cloaks are listed: each pass still has more than one to search among.
        ShopSection& section = Open(shop);
        const int locked = section.LockedButtonsCount();
        section.UnlockRandom("random_ads");
        if (isObjectSwitchedOff) {
            section.Owner().SetActive(false);
        } else {
            section.SwitchSectionActivity(false);
        }
        EXPECT_FALSE(Screens().IsUiBlocked());
        // The whole search would take 5 * 0.1 = 0.5 seconds, so a winner that was still going to
        // be put on would be worn by now.
        world.Run(1);
        EXPECT_EQ(section.LockedButtonsCount(), locked - 1);
        EXPECT_EQ(Worn(), "default");
    }
}

TEST_F(Shop, ASearchHoldsInputPastAToastAndNoOtherIsSoldMeanwhileOrForASectionThatIsOff) {
    Coins().AddResource(100);
    // The search lasts 12 * 0.25 = 3 seconds, long enough to be still running after the 2 seconds
    // in which the toast goes away.
    ShopSection& section = Open(CloakShop("searchRandomButtonInfo: {searchesCount: 12, timeBetweenSwitch: 0.25}"));
    auto& button = Get<UnlockRandomElementButton>("UnlockRandom");
    ToastManager::Instance().ShowNoCurrency();
    ASSERT_TRUE(Screens().GetScreen<ToastPopup>()->IsActive());
    Tap("UnlockRandom");
    const int balance = Coins().Balance();
    EXPECT_LT(balance, 100);

    world.Run(2);
    EXPECT_FALSE(Screens().GetScreen<ToastPopup>()->IsActive());
    EXPECT_TRUE(Screens().IsUiBlocked());
    // Calls the button itself, because input is blocked at this moment and the refusal has to come
    // from the button.
    button.Click();
    EXPECT_EQ(Coins().Balance(), balance) << "a second search while the first runs";
    ASSERT_TRUE(world.RunUntil([] { return !Screens().IsUiBlocked(); }));
    EXPECT_EQ(section.LockedButtonsCount(), 1);
    EXPECT_NE(Worn(), "default");

    // One cloak is still locked here, so it is the section being off, not a lack of skins, that
    // has to stop the sale.
    Find("Board").SetActive(false);
    button.Click();
    EXPECT_EQ(Coins().Balance(), balance);
    // Three clicks, one sale: the two refused ones must not be counted, as the saved number has to
    // match what was sold.
    EXPECT_EQ(App().Saves().Load("default_opened_by_button_count", 0), 1);
}

TEST_F(Shop, TheLastSkinNeedsNoSearchAndAfterItNothingMoreIsCharged) {
    Coins().AddResource(1000);
    // A negative saved count is taken as zero. The price stays at 10, which leaves 990 of the 1000
    // coins, and the count ends at 1 rather than -49.
    App().Saves().Save("default_opened_by_button_count", -50);
    Open(CloakShop("bottomButtonsRoot: UnlockRandom", "CloakTile", "Skins/Cloaks/Default, Skins/Cloaks/Royal"));
    Tap("UnlockRandom");
    EXPECT_EQ(Worn(), "royal");
    // Both skins are owned by now, so this tap must leave the balance alone.
    Tap("UnlockRandom");
    EXPECT_EQ(Coins().Balance(), 990);
    EXPECT_EQ(App().Saves().Load("default_opened_by_button_count", 0), 1);

    // Royal is owned since the first shop, so this one opens with nothing to unlock and has to
    // hide its buttons from the start.
    Open(CloakShop("bottomButtonsRoot: UnlockRandom, disableButtonsAtSkinsUnlocked: true", "CloakTile",
                   "Skins/Cloaks/Royal"));
    EXPECT_FALSE(Find("UnlockRandom").IsActive());
}

TEST_F(Shop, ASectionThatCouldNotDeliverIsRefused) {
    // A section with nothing to show during a search, or with a skin of the wrong kind, is turned
    // down when it is built. The message has to name the cause.
    EXPECT_THAT(world.Refusal(CloakShop("searchRandomButtonInfo: {searchesCount: 0}")), HasSubstr("searchesCount"));
    EXPECT_THAT(world.Refusal(CloakShop("", "CloakTile", "Skins/Sets/Cat")), HasSubstr("another kind"));
}

TEST_F(Shop, MakingAShopInTheBackgroundLeavesInputBlocked) {
    Screens().BlockUi(CreateObject("Holder"));
    // Makes the screen without showing it, and must not lift a block that another object holds.
    Screens().GetScreen<SkinsShopScreen>();
    EXPECT_TRUE(Screens().IsUiBlocked());
}

TEST_F(Shop, SectionsWrapRoundAtBothEnds) {
    SkinsShopScreen& shop = *Screens().ShowScreen<SkinsShopScreen>();
    // From the first section a step to the left lands on the last, the cloaks, and a step to the
    // right comes back to the first.
    shop.SwitchSectionLeft();
    EXPECT_EQ(shop.CurrentSection()->FirstSkinType(), "cloaks");
    shop.SwitchSectionRight();
    EXPECT_EQ(shop.CurrentSection()->SectionKey(), "sets_coins");
}

TEST_F(Shop, ALockedTileSaysHowItsSkinIsGot) {
    const std::pair<const char*, const char*> ways[] = {{"PremiumCurrency", "7"}, {"ChestRoom", "Get in chest room"},
                                                        {"Days", "Day 7"},        {"Level", "Level 7"},
                                                        {"Ads", "0/7"},           {"PercentProgress", ""}};
    for (const auto& [way, expected] : ways) {
        // Royal is written out again with a single way of getting it, so the tile has only that
        // one to describe.
        Open(CloakShop("", "CloakTile",
                       fmt::format("{{base: Skins/Cloaks/Royal, skinGetInfos: [{{type: {}, value: 7}}]}}", way)));
        std::string shown;
        // Joins all the texts under the tile, so a stray label fails the check too. An empty
        // expectation means that the tile shows no words at all.
        for (const Text* text : Find("royal").GetComponentsInChildren<Text>()) shown += text->GetText();
        EXPECT_EQ(shown, expected) << way;
    }
}

TEST_F(Shop, AVerticalTileIsSelectedFirstThenWornThenPlayedWith) {
    // With everything owned, a tap goes through selecting, wearing and playing, and buying does
    // not come into it.
    CloakSkinResourceHandler::Instance().UnlockAll();
    ShopSection& section = Open(CloakShop("", "TryOnTile"));
    int plays = 0;
    section.OnPlayEvent.Add([&] { ++plays; });

    Tap("royal");
    EXPECT_EQ(TextOf("royal/Note"), "Use");
    EXPECT_EQ(Worn(), "default");
    Tap("royal");
    EXPECT_EQ(TextOf("royal/Note"), "Play");
    EXPECT_EQ(Worn(), "royal");
    Tap("royal");
    EXPECT_EQ(plays, 1);
}

TEST_F(Shop, ALinkGivesItsGiftOnceAndTheGiftTakesTheFirstTile) {
    const std::string shop = CloakShop("defaultDeepLinkSkin: Links/HeroCloak");
    EXPECT_EQ(Open(shop).CreatedButtons()[0]->Skin().Id(), "default");
    // Sends the link again in another case and adds an unknown one. With the "welcome" that
    // follows the restart, all of them together must come to 200 coins.
    for (const char* link : {"welcome", "hero", "Welcome", "nothing"}) DeepLinkHandler::Instance().HandleDeepLink(link);

    world.Restart();
    DeepLinkHandler::Instance().HandleDeepLink("welcome");
    EXPECT_EQ(Coins().Balance(), 200);
    EXPECT_TRUE(App().Saves().Load("welcome_deeplink_collected", false));
    EXPECT_EQ(Worn(), "hero");
    // The section's own list has no hero. It comes from defaultDeepLinkSkin and, once owned, goes
    // ahead of the default cloak.
    EXPECT_EQ(Open(shop).CreatedButtons()[0]->Skin().Id(), "hero");
}

TEST_F(Shop, ASpendButtonFollowsTheBalanceAndSucceedsOnlyWhenPaid) {
    // Placeholder 0 is used as both the object's name and its component type, 1 is the vertical
    // position and 2 holds the component's own fields.
    constexpr auto button =
        "{{template: Ui/Kit/Button, name: {0}, RectTransform: {{position: [0, {1}]}}, "
        "SwitchableUiButtonElement: {{switchType: Interactable}}, "
        "{0}: {{spendText: Label, switchable: ., {2}}}}}";
    AdvertisementManager::Instance().DummyCall();
    Coins().AddResource(29);
    ShowWith(fmt::format(button, "MainCurrencySpendButton", 0, "cost: 30, increaseDeltaValue: 5") + ", " +
             fmt::format(button, "AdSpendButton", 400, "placement: test"));
    auto& forCoins = Get<MainCurrencySpendButton>("MainCurrencySpendButton");
    std::vector<std::string> paid;
    forCoins.OnSuccess.Add([&] { paid.push_back("coins"); });
    Get<SpendButton>("AdSpendButton").OnSuccess.Add([&] { paid.push_back("video"); });

    // With 29 coins against a cost of 30 this must not succeed; otherwise "coins" would be in the
    // list twice.
    forCoins.Click();
    EXPECT_FALSE(forCoins.GetButton().IsInteractable());
    // The cost becomes 30 + 2 * 5 = 40, and 29 + 11 coins meet it exactly, so the balance ends at
    // 0.
    forCoins.SetSpendOffsetMultiplier(2);
    Coins().AddResource(11);
    EXPECT_EQ(TextOf("MainCurrencySpendButton/Label"), "40");
    world.Run(2);
    Tap("MainCurrencySpendButton");
    EXPECT_EQ(Coins().Balance(), 0);

    EXPECT_EQ(TextOf("AdSpendButton/Label"), "Free");
    Tap("AdSpendButton");
    world.Run(5);
    EXPECT_THAT(paid, ElementsAre("coins", "video"));
}

TEST_F(Shop, AShowroomHoldsTheGameAndFramesEachSection) {
    // Added before the first call of Instance below, so that the entity is made from this text.
    // Each entry of `infos` ties a kind of skin to a camera: sets to Near, premium sets to Far.
    world.AddFile("Templates/SkinsShopGameStateEntity.template", R"(
SkinsShopGameStateEntity:
  gameState: Shop
  shopCameraController: Rig
  character: PlayerModel
  infos:
    - {skin: sets, cameraType: Near, cameraPoint: PlayerModel, idleAnimationTriggerName: Idle}
    - {skin: premium_sets, cameraType: Far, cameraPoint: PlayerModel}
children:
  - {name: Rig, Camera: {}, CameraController: {cameraInfos: [{type: Near}, {type: Far}]}}
  - {template: Fighters/PlayerModel}
)");
    const auto& rig = *SkinsShopGameStateEntity::Instance().Owner().GetComponentInChildren<CameraController>();
    SkinsShopScreen& shop = *Screens().ShowScreen<SkinsShopScreen>();
    GameStateManager::Instance().SetGameState(GameState::Shop);
    world.Run(0.6f);
    EXPECT_EQ(TimeManager::Instance().CurrentValue(), 0);
    EXPECT_EQ(rig.CurrentCameraInfo()->Type, "Near");
    shop.SelectSection(2);
    EXPECT_EQ(rig.CurrentCameraInfo()->Type, "Far");

    GameStateManager::Instance().SetGameState(GameState::Menu);
    // Outside the Shop state a change of section must leave the camera where it was, on Far, and
    // time runs again.
    shop.SelectSection(0);
    world.Step();
    EXPECT_EQ(TimeManager::Instance().CurrentValue(), 1);
    EXPECT_EQ(rig.CurrentCameraInfo()->Type, "Far");
}

}  // namespace
}  // namespace knockabout
