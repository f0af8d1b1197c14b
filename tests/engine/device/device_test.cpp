/*
 * Checks three device services without real hardware or outside servers: the calendar, the
 * vibrator, and HTTP against a server on the same machine.
 */
#include "engine/device/device.h"

#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "engine/device/http_client.h"
#include "support/loopback_server.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

TEST(Calendar, RunsWithTheApplicationsClockIntoTheNewYear) {
    Device device;
    device.SetNow({2024, 12, 31, 23, 59});
    const DateTime before = device.Now();
    device.Advance(90);

    // 2024 is a leap year, so its last day is the 366th. Ninety seconds after 23:59 is half a
    // minute into 2025.
    EXPECT_EQ(before.DayOfYear(), 366);
    EXPECT_EQ(device.Now().ToString(), "2025-01-01T00:00:30.000");
    EXPECT_EQ((before - device.Now()).TotalMinutes(), -1.5);
    EXPECT_EQ((DateTime(2025, 1, 1) - DateTime()).Days(), 739'251);
    EXPECT_FALSE(DateTime::Parse("2025-02-31T00:00:00.000"));
}

TEST(Vibrator, PlaysAWaveformSegmentBySegment) {
    std::vector<float> strengths;
    Vibrator vibrator([&](float strength, std::int64_t) { strengths.push_back(strength); });
    vibrator.Vibrate({.Timings = {0, 20, 20, 80}, .Amplitudes = {0, 51, 0, 255}});
    // The first segment lasts 0 ms, so the second begins within the call itself. Amplitudes are
    // scaled by 255: 51 becomes 0.2.
    EXPECT_THAT(strengths, ElementsAre(0, 0.2f));
    // One second in frames of about 17 ms, well past the 120 ms of the pattern.
    for (int frame = 0; frame < 60; ++frame) vibrator.Advance(1.0 / 60);
    EXPECT_THAT(strengths, ElementsAre(0, 0.2f, 0, 1));
}

TEST(Http, RefusesLocalFilesAndEndlessAnswers) {
    const LoopbackServer server(200, std::string(2000, 'x'));
    HttpClient client;
    client.SetLimits({.MaxBytes = 1000});
    for (const std::string& url : {server.Url(), "file://" + std::filesystem::absolute(__FILE__).string()}) {
        HttpRequest request = client.Get(url);
        while (!request.Poll()) std::this_thread::yield();
        // An answer that breaks the limit is dropped whole: the part already received is not
        // handed out.
        EXPECT_EQ(request.Text(), "");
        EXPECT_THAT(request.Error(), testing::HasSubstr(url == server.Url() ? "too long" : "protocol"));
    }
}

}  // namespace

}  // namespace knockabout
