/*
 * Walks through the privacy popup with taps and counts how often the player is let past. Check
 * replaces the listener, asks the manager and lets the popup's animation run, so each call stands
 * for one arrival at the policy.
 */
#include "engine/scene/scene.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "services/consent/privacy_policy_manager.h"
#include "services/services_fixture.h"

namespace knockabout {
namespace {

class Consent : public ServicesFixture {
protected:
    static PrivacyPolicyManager& Policy() { return PrivacyPolicyManager::Instance(); }

    void Check() {
        // Without this, listeners from earlier calls would add to the count as well.
        Policy().OnAccepted.Clear();
        Policy().OnAccepted.Add([this] { ++passes; });
        Policy().CheckPrivacyPolicy();
        world.Run(0.7f);
    }

    int passes = 0;
};

TEST_F(Consent, NeedsTheTickAndIsAskedAgainOnlyAfterTheDataIsRemoved) {
    App().GetDevice().SetLanguage(SystemLanguage::Spanish);
    world.AddFile("Services/PrivacyPolicy.asset",
                  "{type: PrivacyPolicySettings, countriesWithPrivacy: [Unknown], policyTexts: [privacy.on_device]}");
    Check();
    EXPECT_EQ(world.GetScene().FindActive("FirstText")->GetComponent<Text>()->GetText(),
              "Tu progreso y un breve registro de niveles y anuncios quedan en este dispositivo.");
    // The settings list a single policy text, so the second field stays empty.
    EXPECT_EQ(world.GetScene().FindActive("SecondText")->GetComponent<Text>()->GetText(), "");
    // Accept is looked at before each tap: off at first, on after one, off after two. The third
    // tap leaves it on.
    for (const bool isTicked : {false, true, false}) {
        EXPECT_EQ(CanTap("Accept"), isTicked);
        Tap("Agree");
    }
    EXPECT_EQ(passes, 0);
    Tap("Accept");
    EXPECT_EQ(passes, 1);

    world.Restart();
    Check();
    // The saved acceptance lets the player pass without a tap.
    EXPECT_EQ(passes, 2);

    App().Preferences().Save("streak", 3);
    Policy().RemoveData();
    Check();
    EXPECT_TRUE(CanTap("Agree"));
    EXPECT_FALSE(App().Preferences().HasKey("streak"));
}

TEST_F(Consent, ElsewhereThePlayerPassesAndNothingIsSaved) {
    world.AddFile("Services/Location.asset", "{type: LocationRemoteSettings, defaultValue: {country: Peru}}");
    Check();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(CanTap("Agree") || Policy().IsAccepted());
}

}  // namespace

}  // namespace knockabout
