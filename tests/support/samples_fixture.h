#pragma once

#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace knockabout {

/// The samples scene on new saves, with a video loaded. A logged error fails the test.
class SamplesFixture : public testing::Test {
protected:
    SamplesFixture();
    ~SamplesFixture() override;

    /// Taps the target, and lets whatever it opens or closes come to rest.
    void Tap(const std::string& target);
    /// Taps the target and sits through the video that it starts; returns the video's placement.
    std::string WatchVideo(const std::string& target);
    /// Cuts the network, and waits for the game to notice.
    void GoOffline();
    /// The texts that show at and below the first active object of this name.
    static std::vector<std::string> TextsIn(const std::string& objectName);

    Playtest game;
};

}  // namespace knockabout
