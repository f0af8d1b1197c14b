/*
 * Plays advertisements through the local mediation and judges them by the answers given to
 * callbacks, the targets that can be tapped and the analytics events. The fixture's constructor
 * adds a template with small limits, so it is in place before a test first reaches the manager
 * through Start. Device, mediation or template changes that must hold from the first load come
 * before Start as well. The Ask helpers append to one shared list of answers, which the
 * interstitial helper empties first.
 */
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/scene.h"
#include "engine/sdk/local/local_mediation.h"
#include "engine/sdk/sdks.h"
#include "engine/time/game_time.h"
#include "framework/audio/audio_source_unit.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/banner_controller.h"
#include "services/ads/no_ads_ui_component.h"
#include "services/services_fixture.h"
#include "services/statistics/statistics_manager.h"
#include "support/child_process.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Advertisements : public ServicesFixture {
protected:
    // The waits and counts in the tests follow from these numbers: three wins before an
    // interstitial, ten seconds between ads and two seconds of lock after the start.
    Advertisements() {
        world.AddFile("Templates/AdvertisementManager.template",
                      "AdvertisementManager: {platformSettings: {android: Services/Mediation}, "
                      "levelsCountToShowInters: 3, timeBetweenAds: 10, startAdLockDuration: 2}");
    }

    static AdvertisementManager& Ads() { return AdvertisementManager::Instance(); }
    // The cast is to a reference, so a run with another mediation throws std::bad_cast here.
    static LocalMediation& Mediation() { return dynamic_cast<LocalMediation&>(App().GetSdks().Mediation()); }
    static bool IsToastUp() {
        return std::ranges::any_of(ScreensManager::Instance().ShowedPopups(),
                                   [](const auto& popup) { return popup->ScreenName() == "ToastPopup"; });
    }

    void Start() {
        Ads().DummyCall();
        world.Run(1);
    }
    // Answers pile up over several calls, so a test that asks twice sees both in order.
    void AskForVideo() {
        Ads().ShowVideo([this](bool result) { answers.push_back(result); }, "Get_Money");
        world.Step(2);
    }
    /// Whether one was started. It is closed again.
    bool AskForInterstitial() {
        // Drops the answers of earlier requests, so that the size check and at(0) below speak of
        // this one alone.
        answers.clear();
        Ads().ShowInterstitial("finish_win_screen", [this](bool result) { answers.push_back(result); });
        world.Step(2);
        // A refused request has nothing to close and has been answered already.
        if (CanTap("AdClose")) Tap("AdClose");
        EXPECT_EQ(answers.size(), 1);
        EXPECT_FALSE(ScreensManager::Instance().IsUiBlocked());
        return answers.at(0);
    }

    std::vector<bool> answers;
};

TEST_F(Advertisements, AWatchedVideoPaysOnceAndHoldsTheGameStillMeanwhile) {
    Start();
    const AudioSourceUnit* music = SoundManager::Instance().PlayMainAudio("Music");
    // Read before the video is asked for, so the later comparison also shows that the frames
    // stepped by AskForVideo did not advance game time.
    const double gameTime = App().Time().Now();
    AskForVideo();
    world.Run(2);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(App().Time().Now(), gameTime);
    EXPECT_FALSE(music->IsPlaying());

    // Five seconds in all let the video play out. The reward comes without a tap on AdClose, and
    // game time and music go on.
    world.Run(3);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_GT(App().Time().Now(), gameTime);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(CanTap("AdClose") || ScreensManager::Instance().IsUiBlocked());
    EXPECT_THAT(Events(),
                ElementsAre("video_ads_available success", "video_ads_started start", "video_ads_watch watched"));
    // Compares the raw line, which fixes the order of the keys and the values the level fields
    // have when no level was started.
    EXPECT_EQ(EventLines().back(),
              R"({"event":"video_ads_watch","parameters":{"ad_type":"rewarded","placement":"Get_Money",)"
              R"("result":"watched","connection":true,"level_number":0,"level_name":"","level_count":0,)"
              R"("level_diff":"","level_loop":0,"level_random":false,"level_type":"","game_mode":""}})");
}

TEST_F(Advertisements, ClosingEarlyPaysNothingEvenAfterAClickOrALongAbsence) {
    Start();
    AskForVideo();
    Tap("AdLink");
    // Ten seconds of pause are longer than the video needs to play out, yet the answer is still
    // false: time away does not count as watching.
    App().SetPaused(true);
    world.Run(10);
    App().SetPaused(false);
    Tap("AdClose");
    EXPECT_EQ(Events().back(), "video_ads_watch clicked");

    world.Run(1);
    AskForVideo();
    Tap("AdClose");
    // Gives a late reward time to arrive. The list must still hold just the two refusals.
    world.Run(5);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(Events().back(), "video_ads_watch canceled");
}

TEST_F(Advertisements, WithoutANetworkThePlayerIsToldOnceAndVideosReturnWithIt) {
    App().GetDevice().SetReachability(NetworkReachability::NotReachable);
    Start();
    AskForVideo();
    AskForVideo();
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(IsToastUp());
    // Two requests were refused, but the file holds a single line.
    EXPECT_THAT(EventLines(), ElementsAre(testing::HasSubstr(R"("result":"not_available","connection":false)")));

    App().GetDevice().SetReachability(NetworkReachability::CarrierData);
    world.Run(2);
    AskForVideo();
    EXPECT_TRUE(CanTap("AdClose"));
}

TEST_F(Advertisements, WithoutFillThePollKeepsAsking) {
    Mediation().SetFailsToLoad(true);
    Start();
    AskForVideo();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(IsToastUp());

    // After seven seconds of failed loads a video must become ready without another request from
    // the player.
    world.Run(7);
    Mediation().SetFailsToLoad(false);
    EXPECT_TRUE(world.RunUntil([] { return Ads().CurrentAdvertisement().IsVideoReady(); }, 6));
}

TEST_F(Advertisements, AFailedDisplayPaysNothingButCountsAsAStartedInterstitial) {
    StatisticsManager::Instance().SetCompletedLevelsCount(3);
    Mediation().SetFailsToDisplay(true);
    Start();
    // With the second that Start runs this makes three, which is past the two-second lock.
    world.Run(2);
    EXPECT_TRUE(AskForInterstitial());
    EXPECT_EQ(Events().back(), "video_ads_watch canceled");
    AskForVideo();
    // The true is the interstitial's answer and the false the video's, though neither could be
    // displayed.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Advertisements, InterstitialsWaitForWinsAndCoolDownsInRealTime) {
    // Game time stands still for the whole test, so a cool-down measured in it would never end.
    App().Time().SetScale(0);
    StatisticsManager::Instance().SetCompletedLevelsCount(3);
    Start();
    EXPECT_FALSE(AskForInterstitial()) << "just after the start";
    world.Run(2);
    StatisticsManager::Instance().SetCompletedLevelsCount(2);
    EXPECT_FALSE(AskForInterstitial()) << "too few wins";
    EXPECT_THAT(Events(), IsEmpty());

    // Bonus levels count too: 2 + 1 reaches the required 3.
    StatisticsManager::Instance().SetCompletedBonusLevelsCount(1);
    EXPECT_TRUE(AskForInterstitial());
    EXPECT_EQ(Events().back(), "video_ads_watch watched");

    world.Run(8);
    AskForVideo();
    Tap("AdClose");
    // More than 17 seconds have passed since the interstitial but only about 9 since the video, so
    // the request is refused. Two more seconds pass the limit of 10.
    world.Run(9);
    EXPECT_FALSE(AskForInterstitial()) << "the video began a new cool-down";
    world.Run(2);
    EXPECT_TRUE(AskForInterstitial());
}

TEST_F(Advertisements, NoAdsStopsAllButVideosForGood) {
    StatisticsManager::Instance().SetCompletedLevelsCount(3);
    auto& offer = world.Spawn<NoAdsUiComponent>("{NoAdsUiComponent: {rootObject: Offer}, children: [{name: Offer}]}");
    offer.Show();
    std::vector<bool> banner;
    BannerController::Instance().OnBannerActivityChanged.Add([&](bool isUp) { banner.push_back(isUp); });
    BannerController::Instance().ShowBanner();
    // The second call changes nothing, so the listener hears a single true.
    BannerController::Instance().ShowBanner();
    EXPECT_TRUE(world.GetScene().FindActive("Strip") && world.GetScene().FindActive("Offer"));

    Ads().SetIsAdsDisabled(true);
    BannerController::Instance().ShowBanner();
    EXPECT_THAT(banner, ElementsAre(true, false));
    EXPECT_FALSE(world.GetScene().FindActive("Strip") || world.GetScene().FindActive("Offer"));

    world.Restart();
    Start();
    // Gets past the start lock, so that the refusal below comes from the saved choice and not from
    // the lock.
    world.Run(2);
    EXPECT_FALSE(AskForInterstitial());
    AskForVideo();
    EXPECT_TRUE(CanTap("AdClose"));
}

TEST_F(Advertisements, AVideoCutShortByAKillIsReportedOnceAtTheNextStart) {
    // The child process plays on a copy of this world and shares its data folder. SIGKILL can't be
    // caught, so no destructor or exit handler gets to save anything.
    const pid_t player = ForkWhenOthersSleep();
    if (player == 0) {
        Start();
        AskForVideo();
        std::raise(SIGKILL);
    }
    // The child must be gone before its files are read.
    waitpid(player, nullptr, 0);

    world.Kill();
    Start();
    // A second start shows that the report of the cut video is not repeated.
    world.Restart();
    Start();
    EXPECT_THAT(Events("placement"), ElementsAre("video_ads_watch get_money"));
    EXPECT_THAT(Events(), ElementsAre("video_ads_watch canceled"));
}

TEST_F(Advertisements, WithoutSettingsNothingIsEverShown) {
    // Replaces the constructor's template, which works because the manager has not been used yet.
    world.AddFile("Templates/AdvertisementManager.template", "AdvertisementManager: {}");
    Start();
    EXPECT_FALSE(AskForInterstitial());
    AskForVideo();
    // The first false was left by AskForInterstitial, the second is the video's.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

}  // namespace

}  // namespace knockabout
