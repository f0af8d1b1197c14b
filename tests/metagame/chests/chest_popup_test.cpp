/*
 * Plays the chest popup through its buttons and compares coins, the chest's open count and the
 * number of callbacks. Offer() shows the popup with one chest repeated, so every opening in a row
 * changes the same shared object. Contents are redrawn after an opening, so a test must read
 * CoinsInside() before it taps.
 */
#include "metagame/chests/chest_popup_common.h"

#include "engine/content/asset_library.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/chests/chest_reward.h"
#include "support/playtest_fixture.h"

namespace knockabout {
namespace {

class ChestPopup : public SamplesFixture {
protected:
    void Offer(int chests) {
        ChestPopupShowInfo info;
        info.ChestRewards.assign(chests, &chest);
        info.Callback = [this] { ++callbacks; };
        popup = ScreensManager::Instance().ShowPopup<ChestPopupCommon>(info);
        game.Wait(1);
    }

    /// A chest gives only coins to a player who has all its skins.
    void OwnEveryBestReward() {
        // Ends once collected rewards are no longer offered as the best one; refilling draws new
        // contents after each.
        while (RewardSO* best = chest.BestReward().Reward) {
            best->Collect();
            chest.FillRewards();
        }
    }

    // Reads the amounts from the rewards' texts. std::stoi throws on a text without a leading
    // number, so skins must be out of the chest first.
    int CoinsInside() {
        int coins = 0;
        for (const auto& reward : chest.Rewards()) coins += std::stoi(reward->Text());
        return coins;
    }

    // callbacks is not reset by Offer(), so this waits properly just for the first callback of a
    // test.
    void UntilDone() {
        game.Until([this] { return callbacks > 0; }, "the callback", 10);
    }

    ChestReward& chest = *App().Assets().Load<ChestReward>("Chests/Wooden");
    ChestPopupCommon* popup = nullptr;
    int callbacks = 0;
};

TEST_F(ChestPopup, TheSameChestTwiceOpensTwiceAndPaysWhatItHeld) {
    OwnEveryBestReward();
    Offer(2);
    int coins = CoinsInside();
    Tap("Open");
    game.Until("targets", "OpenForVideo", 10);
    // Compared with no starting balance, so the player must begin with no coins.
    EXPECT_EQ(Coins(), coins);

    // The second chest holds new contents by now, which are added before the video opens it.
    coins += CoinsInside();
    EXPECT_EQ(WatchVideo("OpenForVideo"), "chest_popup_common");
    UntilDone();
    // Leaves time for a second callback or payment to show itself.
    game.Wait(3);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(chest.OpenTriesCount(), 2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(Targets(), testing::IsEmpty());
}

TEST_F(ChestPopup, TheBestRewardEndsTheRowAndResetsTheChances) {
    // A count this high is meant to make the best reward certain. It is kept in a Ref before the
    // popup opens, since collecting it changes what BestReward() returns.
    chest.SetOpenTriesCount(1'000'000);
    const Ref<RewardSO> best = chest.BestReward().Reward;
    Offer(3);
    Tap("Open");
    // Three chests were offered and one tap was made, so the callback arriving shows that the row
    // ended early.
    UntilDone();
    EXPECT_FALSE(best->CanCollect());
    EXPECT_EQ(chest.OpenTriesCount(), 0);
}

TEST_F(ChestPopup, SkippingCountsTheChestsLeftOnceHoweverOftenItIsTapped) {
    OwnEveryBestReward();
    Offer(3);
    Tap("Open");
    game.TapWhenReady("Skip", 10);
    game.Run("tap Skip\ntap OpenForVideo\nwait 3");
    // One chest opened by hand and two skipped make three; the repeated taps must add nothing.
    EXPECT_EQ(chest.OpenTriesCount(), 3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(ChestPopup, HidingItCancelsTheCallbackAndItCanBeShownAgain) {
    OwnEveryBestReward();
    Offer(2);
    Tap("Open");
    game.TapWhenReady("Skip", 10);
    popup->ClosePopup();
    game.Wait(2);
    EXPECT_EQ(callbacks, 0);

    // This time it is hidden with the rewards in the air.
    Offer(2);
    Tap("Open");
    popup->ClosePopup();
    Offer(1);
    // Earlier openings may have paid, so the balance is taken now, together with what the new
    // offer holds.
    const int coins = Coins() + CoinsInside();
    Tap("Open");
    UntilDone();
    EXPECT_EQ(Coins(), coins);
}

}  // namespace
}  // namespace knockabout
