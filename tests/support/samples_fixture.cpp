/*
 * Drives the samples scene for tests: it taps targets by name, lets the scene settle, and reads
 * the outcome from the game's managers. The constructor waits before the first tap can come, and
 * the destructor checks the errors logged over the whole test.
 */
#include "support/samples_fixture.h"

#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "framework/ui/screens/screens_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {
namespace {

PlaytestOptions InSamplesScene() {
    PlaytestOptions options;
    options.Scene = "samples";
    return options;
}

}  // namespace

SamplesFixture::SamplesFixture() : game(InSamplesScene()) {
    game.Wait(1);
}

SamplesFixture::~SamplesFixture() {
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

void SamplesFixture::Tap(const std::string& target) {
    game.TapWhenReady(target, 5);
    game.Wait(0.6f);
}

// The placement is read straight after the tap, before the wait for the end. Blocked input is the
// sign that the video is still running, so the wait ends when input is free again.
std::string SamplesFixture::WatchVideo(const std::string& target) {
    Tap(target);
    const std::string placement = StatisticsManager::Instance().LastAdPlacement();
    game.Until([] { return !IsInputBlocked(); }, "the end of the video", 10);
    game.Wait(1);
    return placement;
}

// Returns only when the advertisement manager has seen the change, so that what follows meets an
// offline game.
void SamplesFixture::GoOffline() {
    App().GetDevice().SetReachability(NetworkReachability::NotReachable);
    game.Until([] { return !AdvertisementManager::Instance().HasInternet(); }, "the network to be missed");
}

std::vector<std::string> SamplesFixture::TextsIn(const std::string& objectName) {
    std::vector<std::string> texts;
    // Only the first match is read, with the texts of its whole subtree; an unknown name gives an
    // empty list.
    for (SceneObject* object : ScreensManager::Instance().Owner().Tree()) {
        if (object->Name() != objectName) continue;
        for (const Text* text : object->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        break;
    }
    return texts;
}

}  // namespace knockabout
