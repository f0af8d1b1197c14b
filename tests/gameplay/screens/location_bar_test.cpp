/*
 * Spawns a levels manager with two locations, shows the progress bar on a screen and reads the
 * result back as one string. The test sets the player's level index, shows the screen, lets the
 * world run, and then checks the string, the scale and the plate's width. The bar draws on the
 * manager's data, so the fixture's constructor spawns it before a test can show anything.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "gameplay/screens/location/location_progress_ui_element.h"
#include "gameplay/screens/location/location_side_elements.h"
#include "services/statistics/statistics_manager.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

class LocationBarTest : public ScreensFixture {
protected:
    // Seven levels against two: the long location exceeds the limit of five that the test sets and
    // ends in a boss, the short one does neither.
    LocationBarTest() {
        world.Spawn(R"(children:
          - name: CommonLevelsManager
            LevelsManager:
              currentLocationsSettings:
                locationInfos:
                  - locationName: Long
                    locationSprite: Sprites/Icons/Star
                    levelInfos: [Levels/Fight, Levels/Fight, Levels/Fight, Levels/Fight, Levels/Fight, Levels/Fight,
                                 {levelTemplateAsset: Levels/Fight, type: Boss}]
                  - {locationName: Short, locationSprite: Sprites/Icons/Heart, levelInfos: [Levels/Fight, Levels/Fight]})");
    }

    /// The row from left to right: a picture's name, or "x" for a won level, "o" for the next and "-" for one ahead.
    std::string Row() {
        const Color ahead = Get<Image>("LocationBar/Step").GetColor();
        std::string row;
        for (SceneObject* child : Find("Row").Children()) {
            if (!child->IsActive()) continue;
            if (const SceneObject* icon = child->Find("Icon"); icon->IsActive()) {
                row += icon->GetComponent<Image>()->GetSprite()->Name();
            } else if (child->Find("Glow")->IsActive()) {
                row += 'o';
            } else {
                row += child->Find("Step")->GetComponent<Image>()->GetColor() == ahead ? 'x' : '-';
            }
        }
        return row;
    }

    // Unlike Row(), this takes the first and last child whether active or not, so the row must not
    // be empty and its last child must be the visible end.
    void ExpectThePlateToJoinTheEnds() {
        const std::vector<SceneObject*>& row = Find("Row").Children();
        EXPECT_NEAR(Get<RectTransform>("Plate").Width(), row.back()->LocalPosition().x - row.front()->LocalPosition().x,
                    0.1f);
    }
};

TEST_F(LocationBarTest, ItFollowsThePlayerIntoTheNextLocation) {
    StatisticsManager::Instance().SetCurrentLocationLevelIndex(2);
    ScreenBase& screen = ShowWith(
        "{template: Ui/Parts/LocationBar, CommonLocationProgressUiController: {maxNormalELementsCount: 5, "
        "downScalePerElement: 0.1}}");
    world.Step(2);
    EXPECT_EQ(Row(), "Starxxo---SkullHeart");
    // Seven levels are two over the limit of five, so the scale is 1 - 2 * 0.1 = 0.8.
    EXPECT_FLOAT_EQ(Find("Row").Children().front()->LocalScale().x, 0.8f);
    ExpectThePlateToJoinTheEnds();

    // The long location takes indices 0 to 6, so 7 is the first level of the short one, and the
    // row then leads back to the first location.
    StatisticsManager::Instance().SetCurrentLocationLevelIndex(7);
    Screens().ShowScreen(&screen);
    world.Run(1);
    EXPECT_EQ(Row(), "Hearto-Star");
    EXPECT_EQ(Find("Row").Children().front()->LocalScale().x, 1);
    ExpectThePlateToJoinTheEnds();
}

}  // namespace
}  // namespace knockabout
