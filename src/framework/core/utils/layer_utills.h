#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace knockabout {

/// The layers of project.yaml that the code knows by name.
namespace LayersNames {
inline constexpr char Default[] = "Default";
inline constexpr char Ground[] = "Ground";
inline constexpr char Ragdoll[] = "Ragdoll";
inline constexpr char Trigger[] = "Trigger";
inline constexpr char Breakable[] = "Breakable";
}  // namespace LayersNames

/// A layer, looked up once.
class LayerInfo {
public:
    explicit LayerInfo(std::string name);

    const std::string& Name() const { return _name; }
    int Layer() const { return _layer; }
    LayerMask GetLayerMask() const { return _layerMask; }

private:
    std::string _name;
    int _layer;
    LayerMask _layerMask;
};

namespace LayerUtills {

/// -1 for an unknown name.
int GetLayer(std::string_view layerName);
std::string GetLayer(int layerIndex);
LayerMask GetLayerMask(std::string_view layerName);
LayerMask GetLayerMask(const std::vector<std::string>& layerNames);

inline bool Contains(LayerMask mask, int layer) {
    return mask.Contains(layer);
}

/// None unless the object is on that layer.
template <class T>
T* ComponentOnLayer(const SceneObject& object, std::string_view layerName) {
    return object.Layer() == GetLayer(layerName) ? object.GetComponent<T>() : nullptr;
}

void SetLayerRecursively(SceneObject& object, int layer);
/// Stands `target` just above whatever of those layers lies below `point`; leaves it if nothing does.
void LocateToNearestLayer(SceneObject& target, Vector3 point, LayerMask mask);

}  // namespace LayerUtills

}  // namespace knockabout
