#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace knockabout {

/// The layouts that wait for a rebuild, each named by its outermost object.
class LayoutQueue {
public:
    void Add(SceneObject& object);
    void RebuildAll();

    /// Rebuilds the object's layout and those inside it. `isDeep` also looks below objects that place no children.
    static void Rebuild(SceneObject& object, bool isDeep);

private:
    std::vector<Ref<SceneObject>> _waiting;
    std::vector<Ref<SceneObject>> _batch;
};

}  // namespace knockabout
