#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace knockabout {

/// The layouts that wait for a rebuild, each named by its outermost object.
class LayoutQueue {
public:
    void Add(SceneObject& object);
    void RebuildAll();

private:
    std::vector<Ref<SceneObject>> _waiting;
    std::vector<Ref<SceneObject>> _batch;
    /// What a rebuild does to its own children is no reason for another.
    Ref<SceneObject> _rebuilding;
};

}  // namespace knockabout
