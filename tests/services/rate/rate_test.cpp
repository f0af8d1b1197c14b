/*
 * Asks for a rating through the popup's own buttons and moves the device's clock to pass the hours
 * between two requests. What the player answered is read from the analytics events, and the opened
 * addresses show whether the store was reached.
 */
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas_group.h"
#include "services/rate/rate_manager.h"
#include "services/services_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rating : public ServicesFixture {
protected:
    static RateManager& Rate() { return RateManager::Instance(); }

    /// Whether the popup came up.
    bool Ask() {
        Rate().TryShowRatePopup();
        world.Run(0.7f);
        return CanTap("RateStar");
    }
    // Stars count from 1 and tap targets from 0, so the argument must be at least 1.
    void Answer(std::size_t stars) {
        Tap("RateStar", stars - 1);
        Tap("Send");
        world.Run(0.7f);
    }
    static void Wait(double hours) { App().GetDevice().SetNow(App().GetDevice().Now() + TimeSpan::FromHours(hours)); }
};

TEST_F(Rating, IsAskedAfterEnoughPlayThenAtIntervalsUntilAnswered) {
    EXPECT_FALSE(Ask());
    App().Saves().Save("IngameTimeSeconds", 3600.0f);
    ASSERT_TRUE(Ask());
    Tap("Close");
    // 71 hours are too few and one more makes 72, when the popup returns.
    Wait(71);
    EXPECT_FALSE(Ask());
    Wait(1);
    ASSERT_TRUE(Ask());
    Answer(5);
    Wait(1000);
    EXPECT_FALSE(Ask());

    // Closing the popup is reported as a result of 0.
    EXPECT_THAT(Events("rate_result"), ElementsAre("rate_us 0", "rate_us 5"));
    EXPECT_EQ(Events("show_reason").back(), "rate_us idle_show");
    EXPECT_THAT(App().GetDevice().OpenedUrls(), IsEmpty()) << "the game ships without a store address";
}

TEST_F(Rating, OnlyATopMarkOpensTheStore) {
    world.AddFile("Services/Rate.asset",
                  "{type: RateSettings, testShow: true, androidAppLink: 'https://store.example/k'}");
    ASSERT_TRUE(Ask());
    Answer(4);
    EXPECT_TRUE(Rate().IsGameRated());
    EXPECT_THAT(App().GetDevice().OpenedUrls(), IsEmpty());

    // With testShow the popup returns even though the game is already rated, so both marks fit in
    // one test.
    ASSERT_TRUE(Ask());
    Answer(5);
    EXPECT_THAT(App().GetDevice().OpenedUrls(), ElementsAre("https://store.example/k"));
}

TEST_F(Rating, SendingWithoutAStarShowsAHintAlsoAfterAnInterruptedFade) {
    world.AddFile("Services/Rate.asset", "{type: RateSettings, testShow: true}");
    ASSERT_TRUE(Ask());
    const auto* hint = world.GetScene().FindActive("Hint")->GetComponent<CanvasGroup>();
    Tap("Send");
    Tap("Close");

    ASSERT_TRUE(Ask());
    // Close cut the first fade short. The hint must start hidden again and not keep the alpha it
    // had reached.
    EXPECT_EQ(hint->Alpha(), 0);
    Tap("Send");
    world.Run(0.5f);
    EXPECT_EQ(hint->Alpha(), 1);
    EXPECT_FALSE(Rate().IsGameRated());
}

}  // namespace

}  // namespace knockabout
