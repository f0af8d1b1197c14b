/*
 * Sends events through the analytics manager and checks where they arrive: in the messages of the
 * development log, in the local event file, or at the local attribution and social SDKs. A
 * template that narrows the choice of back ends has to be added before the manager is first used.
 * Events for the file are held back until the focus is lost or the fixture forces a flush, so a
 * test has to cause one of these before it looks at the file.
 */
#include <sys/stat.h>

#include "engine/scene/scene.h"
#include "engine/sdk/local/local_attribution.h"
#include "engine/sdk/local/local_event_analytics.h"
#include "engine/sdk/local/local_social.h"
#include "engine/sdk/mediation_sdk.h"
#include "engine/sdk/sdks.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/attribution_analytics.h"
#include "services/analytics/editor_analytics.h"
#include "services/analytics/social_analytics.h"
#include "services/services_fixture.h"
#include "support/watchdog.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Analytics = ServicesFixture;

TEST_F(Analytics, TheMaskChoosesTheBackEnds) {
    world.AddFile("Templates/AnalyticsManager.template",
                  "AnalyticsManager: {availableAnalytics: [{type: EditorAnalyticsSettings}, "
                  "{type: EventsServiceAnalyticsSettings}]}");
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // An empty mask matches neither back end, so this name turns up in neither list below.
    analytics.SendEvent("nobody", AnalyticsType::None);
    analytics.SendEvent("custom", AnalyticsType::CustomEvents);
    analytics.SendEvent("log", AnalyticsType::Editor);
    // The parameters are given as z, then a, and both back ends must keep that order instead of
    // sorting by name.
    analytics.SendEvent("all", {{"z", 1}, {"a", "two"}}, AnalyticsType::All);

    EXPECT_THAT(EventLines(), ElementsAre(R"({"event":"custom","parameters":{}})",
                                          R"({"event":"all","parameters":{"z":1,"a":"two"}})"));
    // An event without parameters is a single line with no line break at its end. With parameters,
    // each line ends in one.
    EXPECT_THAT(
        world.TakeMessages(),
        ElementsAre("Send event <color=red>log</color>",
                    "Send event <color=red>all</color>\n<color=cyan>z : 1</color>\n<color=cyan>a : two</color>\n"));
}

TEST_F(Analytics, EventsWaitUntilTheFocusIsLostAndTheFileStaysBounded) {
    const std::filesystem::path file = world.DataFolder() / "analytics.jsonl";
    AnalyticsManager::Instance().SendEvent("first", AnalyticsType::All);
    EXPECT_FALSE(exists(file));
    App().SetFocus(false);
    EXPECT_TRUE(exists(file));

    // Sends 300 names of 5000 characters, about 1.5 MB, to push the file past its limit.
    for (int i = 0; i < 300; ++i) AnalyticsManager::Instance().SendEvent(std::string(5000, 'x'), AnalyticsType::All);
    EXPECT_LE(file_size(file), LocalEventAnalytics::MaxFileBytes);
    // file_size throws when the file is missing, so this also proves that a full file was moved
    // aside to the .old name.
    EXPECT_LE(file_size(std::filesystem::path(file.string() + ".old")), LocalEventAnalytics::MaxFileBytes);
}

TEST_F(Analytics, APipeInPlaceOfTheFileIsToldOfOnceAndNeverWaitedFor) {
    const std::filesystem::path file = world.DataFolder() / "analytics.jsonl";
    // mkfifo does not create parent folders.
    std::filesystem::create_directories(world.DataFolder());
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    // Opening a pipe for writing normally blocks until somebody reads it, so a mistake here would
    // show as a hang and not as a failed check.
    const Watchdog watchdog;
    // Each loss of focus is an occasion to write. Two of them must still give one message.
    for (const char* event : {"first", "second"}) {
        AnalyticsManager::Instance().SendEvent(event, AnalyticsType::All);
        App().SetFocus(false);
        App().SetFocus(true);
    }
    EXPECT_THAT(world.TakeMessages(), ElementsAre(HasSubstr("analytics.jsonl: is not a regular file")));
}

TEST_F(Analytics, AttributionPassesOnConversionsAndFoundLinks) {
    std::vector<std::string> heard;
    // Both listeners are added before the manager is created, so that they hear the conversion
    // data delivered in the first frames.
    AttributionBootstrap::OnConversionDataFetch().Add(
        [&](const Json::Object& data) { heard.push_back(Json(data).Dump()); });
    AttributionBootstrap::OnDeepLinkFetch().Add([&](const std::string& link) { heard.push_back(link); });
    AnalyticsManager::Instance().DummyCall();
    world.Step(2);

    auto& sdk = dynamic_cast<LocalAttribution&>(App().GetSdks().Attribution());
    // Text that is not a JSON object is passed on as an empty object, the "{}" in the list below.
    sdk.Listener()->OnAppOpenAttribution("garbage");
    // A link that was not found is dropped, so "lost" never reaches the listener.
    sdk.OnDeepLinkReceived.Raise({DeepLinkStatus::NotFound, "lost"});
    sdk.OnDeepLinkReceived.Raise({DeepLinkStatus::Found, "gift"});
    EXPECT_THAT(heard, ElementsAre(R"({"source":"organic"})", "{}", "gift"));
}

TEST_F(Analytics, TheSocialNetworkHearsOfOneActivationInARun) {
    for (const bool fails : {false, true}) {
        world.Restart();
        auto& sdk = dynamic_cast<LocalSocial&>(App().GetSdks().Social());
        // Set before the components are spawned, because they start the SDK within the next
        // frames.
        sdk.SetFailsToInitialize(fails);
        world.Spawn("SocialAnalytics: {}");
        // The duplicate must go away without a second activation. One component is left whether or
        // not the SDK could start.
        world.Spawn("SocialAnalytics: {}");
        world.Step(2);
        EXPECT_EQ(world.GetScene().FindComponents<SocialAnalytics>().size(), 1);
        EXPECT_EQ(sdk.Activations(), fails ? 0 : 1);
        EXPECT_EQ(world.TakeMessages().size(), fails ? 1 : 0);
    }
}

/// The development log, listening on the revenue bit as none of the game's own back ends does.
class RevenueLogSettings final : public AnalyticsSettingsBase {
    // Inherits the log's output and changes just the type, which is what the mask is matched
    // against.
    struct RevenueLog final : EditorAnalyticsImplementation {
        AnalyticsType Type() const override { return AnalyticsType::RevenueService; }
    };
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_unique<RevenueLog>();
    }
};

TEST(AdRevenue, IsPassedOnUnlessNegative) {
    // The settings class exists only in this test, so it has to be registered before the template
    // can name it.
    TestWorld world([](TypeRegistry& types) { types.Add<RevenueLogSettings>(); });
    world.AddFile("Templates/AnalyticsManager.template",
                  "AnalyticsManager: {availableAnalytics: [{type: RevenueLogSettings}]}");
    // Creates the manager, which has to be there to hear the mediation's revenue signals raised
    // below.
    AdvertisementManager::Instance().DummyCall();
    // The two calls lie on either side of the limit: -1 is dropped, while 0 is still passed on.
    App().GetSdks().Mediation().Rewarded.OnRevenuePaid.Raise({.Revenue = -1});
    App().GetSdks().Mediation().OnBannerRevenuePaid.Raise({"unit", "network", "top", 0});

    EXPECT_THAT(world.TakeMessages(),
                ElementsAre("Send <color=red>AdRevenue</color>\n<color=cyan>AdUnitIdentifier: unit</color>\n"
                            "<color=cyan>Currency: USD</color>\n<color=cyan>NetworkName: network</color>\n"
                            "<color=cyan>Value: 0</color>\n<color=cyan>Placement: top</color>\n"
                            "<color=cyan>Location: ZZ</color>"));
}

}  // namespace

}  // namespace knockabout
