/*
 * Tests the sign above a fighter: two health bars, of which one reacts at once and the other
 * follows later, and a label with a name and a flag. Health changes are raised by hand on the
 * event, so the tests decide exactly when each arrives.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/characters/info/character_coutry_ui.h"
#include "gameplay/characters/info/character_info_controller.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

TEST(FighterInfo, TheTrailCatchesUpAfterTheLastOfAVolley) {
    TestWorld world;
    auto& fighter = world.Spawn<CharacterBase>("{base: Fighters/Enemy, active: false}");
    HealthComponent& health = fighter.GetHealthComponent();
    auto& info = *fighter.GetComponent<CharacterInfoController>();
    const Image& front = *fighter.Owner().Find("Sign/Fill")->GetComponent<Image>();
    const Image& trail = *fighter.Owner().Find("Sign/Trail")->GetComponent<Image>();
    health.SetCurrentStartHealth(30);
    info.Initialize();

    health.OnHealthChanged.Raise(24);
    // The bars show a share of the starting health: 24 of 30 is 0.8.
    EXPECT_FLOAT_EQ(front.FillAmount(), 0.8f);
    world.Run(0.3f);
    health.OnHealthChanged.Raise(15);
    world.Run(0.3f);
    // By now 0.6 seconds have passed since the first hit but 0.3 since the second, which restarted
    // the wait.
    EXPECT_EQ(trail.FillAmount(), 1);
    world.Run(1);
    EXPECT_EQ(trail.FillAmount(), 0.5f);

    // In healing the bars change roles.
    health.OnHealthChanged.Raise(30);
    EXPECT_EQ(front.FillAmount(), 0.5f);
    EXPECT_EQ(trail.FillAmount(), 1);
    world.Run(1);
    EXPECT_EQ(front.FillAmount(), 1);

    health.OnHealthChanged.Raise(-3);
    // Comes while the trail is still waiting, so it must cancel that move as well as the
    // subscription. The front bar stays at 0, where -3 was clamped, and the trail stays full.
    info.Dispose();
    health.OnHealthChanged.Raise(10);
    world.Run(1);
    EXPECT_EQ(front.FillAmount(), 0);
    EXPECT_EQ(trail.FillAmount(), 1);
}

TEST(FighterInfo, TheFlagShowsOnlyForAFighterWhoHasOne) {
    TestWorld world;
    auto& label = world.Spawn<CharacterCoutryUi>("base: Ui/Parts/FighterInfo");
    const Text& name = *label.Owner().Find("Name")->GetComponent<Text>();
    const Image& flag = *label.Owner().Find("Flag")->GetComponent<Image>();

    // With no names or countries to draw from, the label must cope with an empty result.
    label.Initialize(world.Make<CharacterCountrySettings>("type: CharacterCountrySettings").RandomInfo());
    EXPECT_EQ(name.GetText(), "");
    EXPECT_FALSE(flag.Owner().IsActive());

    const auto& settings = world.Make<CharacterCountrySettings>(
        "{type: CharacterCountrySettings, names: [Rusty], availableCountries: [Sprites/Flags/Japan]}");
    // One name and one country make the random pick certain.
    label.Initialize(settings.RandomInfo());
    EXPECT_EQ(name.GetText(), "Rusty");
    EXPECT_TRUE(flag.Owner().IsActive());
    // A country is looked up by the last part of its sprite path, and an unknown one gives null.
    EXPECT_EQ(flag.GetSprite(), settings.CountryByName("Japan"));
    EXPECT_EQ(settings.CountryByName("Atlantis"), nullptr);
}

}  // namespace
}  // namespace knockabout
