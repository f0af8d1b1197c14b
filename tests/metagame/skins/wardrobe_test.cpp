/*
 * Dresses one spawned robot in the game's skin assets and compares what its renderers then hold.
 * One test wears the skins of a folder in ordered pairs and expects the look to depend on the
 * later skin alone; the other counts the weapons found on the robot after a hand part. Both change
 * clothes through Wear, which steps the world once before anything is read.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/asset_library.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/weapons/weapon_base.h"
#include "metagame/skins/skin_reward_interface.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

/// The game's own skins on the game's own robot.
class Wardrobe : public testing::Test {
protected:
    using Look = std::vector<std::pair<const Mesh*, const Material*>>;

    // The cast is to a reference, so an asset that is not a skin throws std::bad_cast here instead
    // of handing a null on.
    static ISkinReward& Skin(const std::string& path) {
        return dynamic_cast<ISkinReward&>(App().Assets().LoadFile("Resources/" + path + ".asset"));
    }

    // Keys are whole file names such as "Resources/Skins/Sets/Default.asset", which is why the
    // caller spells out the full name to erase one.
    static std::map<std::string, ISkinReward*> SkinsIn(const std::string& folder) {
        std::map<std::string, ISkinReward*> skins;
        for (const std::string& file : App().Assets().Files()) {
            if (!file.starts_with("Resources/" + folder) || !file.ends_with(".asset")) continue;
            skins[file] = &dynamic_cast<ISkinReward&>(App().Assets().LoadFile(file));
        }
        return skins;
    }

    void Wear(const ISkinReward& skin) {
        _robot.SetSkin(skin.GetSkinInfo(), false);
        _world.Step();
    }

    // Pairs hold pointers, so looks are compared by identity: two assets with the same content
    // still count as different. A renderer without materials is recorded with null.
    Look CurrentLook() const {
        Look look;
        for (const MeshRenderer* part : _robot.Owner().GetComponentsInChildren<MeshRenderer>()) {
            look.emplace_back(part->GetMesh(), part->Materials().empty() ? nullptr : part->Materials().back().Get());
        }
        return look;
    }

    TestWorld _world;
    CharactersComboSkinController& _robot = _world.Spawn<CharactersComboSkinController>("base: Fighters/Model");
};

// A skin changes only the slots that it names, so one that forgets a slot leaves a hat or a gun behind.
TEST_F(Wardrobe, EverySkinShowsAndLeavesNothingOfTheOneBefore) {
    for (const std::string kind :
         {"Skins/Sets/", "Skins/Gloves/", "Skins/Hairs/", "Skins/Cloaks/", "Parts/Hands/", "Parts/Legs/"}) {
        auto skins = SkinsIn(kind);
        skins.erase("Resources/" + kind + "Active.asset");  // Only ever worn over the empty part.
        ASSERT_GE(skins.size(), 3u) << kind;

        std::set<Look> looks;
        for (const auto& [file, skin] : skins) {
            // Starting from Default gives every skin the same background, so `expected` does not
            // depend on the skin of the previous round.
            Wear(Skin(kind + "Default"));
            Wear(*skin);
            const Look expected = CurrentLook();
            EXPECT_TRUE(looks.insert(expected).second) << file << " looks like another";

            for (const auto& [fileBefore, before] : skins) {
                Wear(*before);
                Wear(*skin);
                EXPECT_EQ(CurrentLook(), expected) << file << " after " << fileBefore;
            }
        }
    }
}

TEST_F(Wardrobe, AHandPartBringsItsOwnWeaponsAndNoOthers) {
    // The order matters, as each part replaces the one before: Rifle must bring the count from 2
    // down to 1, and Empty from 2 to 0.
    const std::pair<std::string, size_t> weaponsByPart[] = {
        {"Knife", 2}, {"Rifle", 1}, {"Default", 0}, {"Saws", 2}, {"Empty", 0}};
    for (const auto& [part, weapons] : weaponsByPart) {
        Wear(Skin("Parts/Hands/" + part));
        Wear(Skin("Skins/Sets/Knight"));
        EXPECT_EQ(_robot.Owner().GetComponentsInChildren<WeaponBase>().size(), weapons) << part;
    }
}

}  // namespace
}  // namespace knockabout
