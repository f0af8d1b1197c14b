#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

/// The spare copies of one template, kept switched off below the pool's object.
class ObjectsPool final : public Component {
public:
    void Initialize(const SceneObject& original);
    /// Makes `count` copies ahead of use; with `whenEmpty`, only if the pool has never held one.
    void Initialize(int count, bool whenEmpty);

    /// An active copy, spare or new, below the pool's object. A new one stands where it would below `root`.
    SceneObject& GetAvailableObject(SceneObject* root);
    SceneObject& AvailableObject() { return GetAvailableObject(&Owner()); }
    /// Ignores a copy that is in the pool already, or on its way out of the scene.
    void ReturnObject(SceneObject& object);
    int AvailableObjectsCount() const;
    /// Whether it is one of this pool's copies, lent out or not.
    bool HasMade(const SceneObject& object) const;

private:
    SceneObject& CreateCopy(SceneObject& root);
    void SwitchInactive(SceneObject& object);

    Ref<SceneObject> _targetObject;
    /// A copy that is taken leaves an empty slot, so that the others need not move.
    std::vector<Ref<SceneObject>> _availableObjects;
    /// Every copy made, as long as it lasts.
    std::vector<Ref<SceneObject>> _madeObjects;
};

}  // namespace knockabout
