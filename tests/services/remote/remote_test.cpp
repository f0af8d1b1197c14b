/*
 * Fetches remote records from a server on the loopback interface and checks sharing, caching and
 * the fall back to a default. Requests run in real time while the world moves in steps, so
 * AwaitAnswer alternates short sleeps with steps until a callback has added to the list of heard
 * texts.
 */
#include <thread>

#include "engine/device/http_client.h"
#include "services/remote/location_manager.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

class Remote : public ServicesFixture {
protected:
    void Fetch(const LoopbackServer& server) {
        RemoteManager::Instance().GetRemoteInfo(server.Url(),
                                                [this](const std::string& text) { heard.push_back(text); });
    }
    /// The network runs on the wall clock, and a request's own time-out ends the wait.
    void AwaitAnswer() {
        // Waits for an answer newer than this call. One that came before it would not end the
        // loop.
        for (const std::size_t before = heard.size(); heard.size() == before; world.Step()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<std::string> heard;
};

TEST_F(Remote, AnAddressIsFetchedOnceForAllWhoAskButNotWithoutANetwork) {
    const LoopbackServer server(200, "hello");
    App().GetDevice().SetReachability(NetworkReachability::NotReachable);
    // Answered with an empty text, which is not kept: the next request does go to the server.
    Fetch(server);
    App().GetDevice().SetReachability(NetworkReachability::LocalNetwork);
    Fetch(server);
    // A request without a callback is allowed and shares the same fetch.
    RemoteManager::Instance().GetRemoteInfo(server.Url(), nullptr);
    Fetch(server);
    AwaitAnswer();
    // Answered from the kept text during the call, hence no wait. That makes three times "hello"
    // from one request.
    Fetch(server);

    EXPECT_THAT(heard, ElementsAre("", "hello", "hello", "hello"));
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(Remote, AnythingButTheExpectedRecordGivesTheDefault) {
    const char* const france = R"({"status": "success", "country": "France", "city": "Lyon"})";
    // A good body does not make up for status 500, and a country of the wrong type spoils an
    // otherwise readable record.
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, france, "Country: France, Success: True"},
        {500, france, "Country: Nowhere, Success: False"},
        {200, "<html>\xFF", "Country: Nowhere, Success: False"},
        {200, R"({"status": "success", "country": 7})", "Country: Nowhere, Success: False"},
        {200, R"({"message": "slow down"})", "Country: Nowhere, Success: False"},
        {LoopbackServer::NeverAnswers, "", "Country: Nowhere, Success: False"},
    };
    for (const auto& [status, body, expected] : cases) {
        // Each case begins in a fresh run, so neither a kept answer nor the short time-out carries
        // over.
        world.Restart();
        const LoopbackServer server(status, body);
        if (status == LoopbackServer::NeverAnswers) App().Http().SetLimits({.Timeout = std::chrono::milliseconds(100)});
        const auto& settings = world.Make<LocationRemoteSettings>(
            "{type: LocationRemoteSettings, defaultValue: {country: Nowhere}, uri: '" + server.Url() + "'}");

        bool isAnswered = false;
        RemoteUtils::GetRemoteInfo(settings, [&](const GeoDataInfo& place) {
            heard.push_back(place.ToString());
            isAnswered = true;
        });
        // The callback may have run inside the call already, and waiting then would never end.
        if (!isAnswered) AwaitAnswer();
        EXPECT_EQ(heard.back(), expected) << status << body;
    }
}

}  // namespace

}  // namespace knockabout
