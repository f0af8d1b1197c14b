#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace knockabout {

/// A tree of objects outside the scene, from a ".template" or ".scene" file. Game code rarely sees this class: a
/// reference to a template points at its root or at a component of the root, and `Instantiate` copies that.
class Template final : public Asset {
public:
    SceneObject& Root() const { return *_objects.front(); }

    /// The first object added is the root.
    SceneObject& Add(std::string name, SceneObject* parent) {
        _objects.push_back(std::make_unique<SceneObject>(std::move(name)));
        _objects.back()->SetParent(parent, false);
        return *_objects.back();
    }

    /// Only a base for others: it may be incomplete, so nothing may refer to it.
    bool IsAbstract = false;

private:
    std::vector<std::unique_ptr<SceneObject>> _objects;
};

}  // namespace knockabout
