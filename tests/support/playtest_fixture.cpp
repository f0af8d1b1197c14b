/*
 * Plays the game through named touch targets, and waits on conditions in the game before it reads
 * results from the managers. WatchVideo builds on OpenVideo, and both return the placement that
 * the statistics hold. A test's logged errors are gathered by the playtest and checked once, at
 * the end.
 */
#include "support/playtest_fixture.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/ui/screens/screens_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/statistics/statistics_manager.h"
#include "support/sent_events.h"

namespace knockabout {
namespace {

// How long Tap and WatchVideo wait for the screens to come to rest.
constexpr float SettlingTime = 0.6f;

PlaytestOptions InSamplesScene(const std::string& language) {
    PlaytestOptions options;
    options.Scene = "samples";
    options.Language = language;
    return options;
}

}  // namespace

SamplesFixture::SamplesFixture(const std::string& language) : PlaytestFixture(InSamplesScene(language)) {
    game.Wait(1);
}

// `game` is a member, so it still exists here, and errors from the whole test body are included.
PlaytestFixture::~PlaytestFixture() {
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

void PlaytestFixture::Tap(const std::string& target) {
    game.TapWhenReady(target, 10);
    game.Wait(SettlingTime);
}

void PlaytestFixture::TapEach(std::initializer_list<const char*> targets) {
    for (const char* target : targets) Tap(target);
}

// The placement is read only once "AdClose" is among the targets, when the video is already up.
// Tap isn't used here, as its settling time would run off part of the video.
std::string PlaytestFixture::OpenVideo(const std::string& target) {
    game.Until([] { return AdvertisementManager::Instance().CurrentAdvertisement().IsVideoReady(); }, "a video", 10);
    game.TapWhenReady(target, 10);
    game.Until("targets", "AdClose", 2);
    return StatisticsManager::Instance().LastAdPlacement();
}

// A video counts as over when "AdClose" can no longer be found.
std::string PlaytestFixture::WatchVideo(const std::string& target) {
    const std::string placement = OpenVideo(target);
    game.Until([] { return !FindTarget("AdClose"); }, "the end of the video", 10);
    game.Wait(SettlingTime);
    return placement;
}

// Changing the device's state isn't enough, because the advertisement manager keeps its own view
// of the network; later steps rely on that view.
void PlaytestFixture::GoOffline() {
    App().GetDevice().SetReachability(NetworkReachability::NotReachable);
    game.Until([] { return !AdvertisementManager::Instance().HasInternet(); }, "the network to be missed");
}

std::vector<std::string> PlaytestFixture::TextsIn(const std::string& objectName) {
    std::vector<std::string> texts;
    // The search ends at the first object of this name even if it holds no text. When no object
    // has the name, the result is empty.
    for (SceneObject* object : ScreensManager::Instance().Owner().Tree()) {
        if (object->Name() != objectName) continue;
        for (const Text* text : object->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        break;
    }
    return texts;
}

// Whole texts are compared, so "Play" doesn't match a text that reads "Play again".
bool PlaytestFixture::Shows(const std::string& words) {
    return std::ranges::count(App().GetScene().FindComponents<Text>(), words, &Text::GetText) > 0;
}

std::vector<std::string> PlaytestFixture::Events(const std::string& prefix,
                                                 const std::vector<std::string>& keys) const {
    // Events still queued aren't in the file yet, so they are sent before it is read.
    AnalyticsManager::Instance().ForceSendAllEvents();
    return SentEvents(game.DataFolder(), prefix, keys);
}

}  // namespace knockabout
