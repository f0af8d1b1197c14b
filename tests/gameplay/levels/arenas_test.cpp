#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/levels/common_level.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"
#include "playtest/level_choice.h"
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
