#pragma once

#include <gmock/gmock.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace knockabout {

/// The shipped game on new saves. A logged error fails the test.
class PlaytestFixture : public testing::Test {
protected:
    explicit PlaytestFixture(PlaytestOptions options = {}) : game(std::move(options)) {}
    ~PlaytestFixture() override;

    /// Taps the target, and lets whatever it opens or closes come to rest.
    void Tap(const std::string& target);
    void TapEach(std::initializer_list<const char*> targets);

    /// Taps the target once a video is loaded, and leaves the video playing. Returns its placement.
    std::string OpenVideo(const std::string& target);
    /// The same, but sits through it.
    std::string WatchVideo(const std::string& target);
    /// Cuts the network, and waits for the game to notice.
    void GoOffline();

    /// The texts that show at and below the first object of this name on the screens.
    static std::vector<std::string> TextsIn(const std::string& objectName);
    /// Whether an active text, anywhere, reads just so.
    static bool Shows(const std::string& words);
    /// As `SentEvents`, with those that were still waiting to be sent.
    std::vector<std::string> Events(const std::string& prefix, const std::vector<std::string>& keys) const;

    Playtest game;
};

/// The same in the samples scene, with its menu at rest.
class SamplesFixture : public PlaytestFixture {
protected:
    /// `language` is the device's, as a two-letter code.
    explicit SamplesFixture(const std::string& language = "en");
};

}  // namespace knockabout
