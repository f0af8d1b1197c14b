#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// Removes its object a while after its first frame.
class AutoDestroyObject final : public Component {
public:
    static void Describe(Fields<AutoDestroyObject>& fields);

    void OnStart() override { Destroy(&Owner(), _destroyTime); }

private:
    float _destroyTime = 0;
};

/// Keeps its object when another scene is loaded.
class PersistentSceneObject final : public Component {
public:
    void OnCreate() override;
};

}  // namespace knockabout
