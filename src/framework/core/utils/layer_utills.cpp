/*
 * Looks layer names up in the application's layer table, once for a LayerInfo and anew on every
 * free call, and uses layers and masks to relabel or place scene objects.
 */
#include "framework/core/utils/layer_utills.h"

#include "engine/application.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace knockabout {

// The lookups read the member, not the moved-from parameter; this needs _name to stay declared,
// and so initialised, first.
LayerInfo::LayerInfo(std::string name)
    : _name(std::move(name)), _layer(LayerUtills::GetLayer(_name)), _layerMask(LayerUtills::GetLayerMask(_name)) {}

int LayerUtills::GetLayer(std::string_view layerName) {
    return App().Layers().IndexOf(layerName);
}

std::string LayerUtills::GetLayer(int layerIndex) {
    return App().Layers().NameOf(layerIndex);
}

LayerMask LayerUtills::GetLayerMask(std::string_view layerName) {
    return App().Layers().MaskOf(layerName);
}

LayerMask LayerUtills::GetLayerMask(const std::vector<std::string>& layerNames) {
    LayerMask mask;
    for (const std::string& name : layerNames) mask = mask | GetLayerMask(name);
    return mask;
}

void LayerUtills::SetLayerRecursively(SceneObject& object, int layer) {
    for (SceneObject* part : object.Tree(Search::IncludeInactive)) part->SetLayer(layer);
}

void LayerUtills::LocateToNearestLayer(SceneObject& target, Vector3 point, LayerMask mask) {
    constexpr float Reach = 100;
    constexpr float Clearance = 0.1f;
    // Starts one unit up, so that a surface level with the point is still hit. A hit at height 4
    // puts the target at 4.1.
    if (const auto hit = App().Physics().Raycast({point + Axis::Up, -Axis::Up}, Reach, mask)) {
        target.SetPosition({point.x, hit->Point.y + Clearance, point.z});
    }
}

}  // namespace knockabout
