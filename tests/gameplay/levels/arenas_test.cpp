#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/levels/common_level.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level.h"
#include "gameplay/levels/level_catalogue.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

size_t TrianglesIn(SceneObject& object) {
    size_t triangles = 0;
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh()) continue;
        for (const MeshData& slot : renderer->GetMesh()->Slots()) triangles += slot.Indices.size() / 3;
    }
    return triangles;
}

/// How far the middle of a mesh's surface is from a point, in metres: horns and crests count for little.
float MedianDistance(const SceneObject& look, Vector3 point) {
    std::vector<float> distances;
    for (const MeshData& slot : look.GetComponent<MeshRenderer>()->GetMesh()->Slots()) {
        for (const Vertex& vertex : slot.Vertices)
            distances.push_back(glm::distance(look.TransformPoint(vertex.Position), point));
    }
    std::ranges::nth_element(distances, distances.begin() + distances.size() / 2);
    return distances[distances.size() / 2];
}

// A head drawn much bigger than its sphere sinks into whatever it meets: the other fighter's, as a downed winner gets
// up under a boss that has just died.
TEST(Arenas, EveryBossIsAsBigInTheHeadAsItIsDrawn) {
    Playtest game;
    for (const LevelPlace& place : LevelPlaces()) {
        if (!place.IsBoss) continue;
        RestartAt(game, place);
        Player(game).EnterFight();
        const CharacterBase& boss =
            *CommonLevelsManager::Instance().GetCurrentLevel<Level>()->GetCharacter(CharacterTeam::Enemy);
        const Shape head = boss.CenterPoint().GetComponent<SphereCollider>()->WorldShape();
        EXPECT_NEAR(MedianDistance(*boss.Owner().Find("Rig/Chest/Head/Look"), head.Center), head.Radius, 0.08)
            << place.Name;
    }
}

TEST(Arenas, EveryLevelIsWhatTheCatalogueSaysAndLightEnoughToDrawInSoftware) {
    const Playtest game;
    const CommonLocationsSettings& catalogue = CommonLevelsManager::Instance().CurrentLocationsSettings();
    for (const LevelPlace& place : LevelPlaces()) {
        const CommonLevelInfo& entry = catalogue.LocationByIndex(place.Location).LevelByIndex(place.Index);
        const CommonLevel& level = *entry.LevelTemplate();
        EXPECT_EQ(level.LevelType(), entry.Type) << place.Name;
        EXPECT_LT(TrianglesIn(level.Owner()), 20000u) << place.Name;
    }
}

}  // namespace
}  // namespace knockabout
