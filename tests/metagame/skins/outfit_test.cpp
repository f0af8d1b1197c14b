/*
 * Dresses the player's robot through the skin handlers and checks which objects then hang at its
 * slots. Equip puts a skin on through its handler, and At reads the robot's containers back as
 * template names, so the whole way from handler to scene is covered. The handlers are shared, so
 * within a test each step builds on what the earlier ones left on.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "gameplay/characters/skins/character_objects_skin_controller.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "metagame/skins/player_skin_controller_implementation.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_reward_interface.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The player's own robot, dressed from the shipped handlers as the game starts them.
class Outfit : public testing::Test {
protected:
    Outfit() {
        // The handlers come first, so that the robot is initialized with its skins already known.
        StartSkinHandlers();
        _robot.Initialize();
    }

    static void Equip(const SkinInventory& handler, const std::string& id) { handler.SkinForId(id)->Use(true); }

    /// The templates of what hangs at a slot.
    std::vector<std::string> At(SkinType slot) const {
        std::vector<std::string> names;
        for (const auto& container : _robot.ComboSkinController().ObjectsSkinController().SkinContainers()) {
            if (container.SkinType != slot) continue;
            for (const SceneObject* object : container.CreatedObjects) {
                // Drops whatever follows the template's name from the first parenthesis on. A name
                // without one is kept whole, since `substr` then runs to the end. Empty entries in
                // the container are skipped.
                if (object) names.push_back(object->Name().substr(0, object->Name().find('(')));
            }
        }
        return names;
    }

    // Has to stay above `_robot`: members are made in this order, and the robot is spawned from
    // the world.
    TestWorld _world;
    PlayerCharacterVisual& _robot = _world.Spawn<PlayerCharacterVisual>("base: Fighters/PlayerModel");
};

TEST_F(Outfit, AnAccessoryCoversTheSetsOwnAndTheDefaultGivesItBack) {
    Equip(SetsSkinResourceHandler::Instance(), "bee");
    EXPECT_THAT(At(SkinType::Hat), ElementsAre("Feelers"));

    Equip(HairsSkinResourceHandler::Instance(), "afro");
    Equip(CloakSkinResourceHandler::Instance(), "hero");
    EXPECT_THAT(At(SkinType::Hat), ElementsAre("Afro"));
    EXPECT_THAT(At(SkinType::Cloak), ElementsAre("RedCape"));

    // Putting the same set on again keeps what is worn over it.
    Equip(SetsSkinResourceHandler::Instance(), "bee");
    EXPECT_THAT(At(SkinType::Hat), ElementsAre("Afro"));

    Equip(HairsSkinResourceHandler::Instance(), "default");
    // The set's own hat returns although the set was not put on again.
    EXPECT_THAT(At(SkinType::Hat), ElementsAre("Feelers"));

    // A new set takes the accessories off.
    Equip(SetsSkinResourceHandler::Instance(), "cat");
    EXPECT_THAT(At(SkinType::Cloak), IsEmpty());
    // Not only is the cape gone from the robot, its handler has gone back to the default as well.
    EXPECT_TRUE(CloakSkinResourceHandler::Instance().IsUseDefaultSkin());
}

TEST_F(Outfit, GlovesGoOnlyOnHandsThatHoldNoWeapon) {
    Equip(GlovesSkinResourceHandler::Instance(), "mittens");
    EXPECT_THAT(At(SkinType::GloveRight), ElementsAre("Mitten"));

    // What the left hand shows for each part. The knife and the saws take the mitten's place
    // there, while the rifle and the fists leave it on.
    const std::pair<const char*, const char*> heldByPart[] = {
        {"knife", "Knife"}, {"rifle", "Mitten"}, {"saws", "Saw"}, {"fists", "Mitten"}};
    for (const auto& [part, held] : heldByPart) {
        Equip(HandsResourceHandler::Instance(), part);
        EXPECT_THAT(At(SkinType::GloveLeft), ElementsAre(held)) << part;
    }

    // And the menu's capsule, which dresses the robot anew, does the same.
    Equip(HandsResourceHandler::Instance(), "knife");
    // Dresses the whole outfit at once instead of one skin, and the knife must still win over the
    // mitten, here in the right hand.
    _robot.GetComponent<PlayerSkinControllerImplementation>()->WearOutfit();
    EXPECT_THAT(At(SkinType::GloveRight), ElementsAre("Knife"));
}

}  // namespace
}  // namespace knockabout
