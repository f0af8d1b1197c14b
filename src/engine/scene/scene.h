#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

/// Owns the live objects and calls their components' hooks. Components are called in the order they were enabled.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;

    /// Replaces every object but the kept ones by copies of the children of `content`.
    void Replace(const SceneObject& content);
    /// Makes the object a top-level one that `Replace` leaves in place.
    void KeepAcrossLoads(SceneObject& object);

    const std::vector<SceneObject*>& Roots() const { return _roots; }
    /// The first active object of that name, at any depth.
    SceneObject* FindActive(std::string_view name) const;
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (SceneObject* root : _roots) {
            if (search == Search::ActiveOnly && !root->IsActive()) continue;
            for (T* component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
        }
        return found;
    }

    // What the free functions of scene_object.h and component.h do.
    SceneObject& Create(std::string name, SceneObject* parent);
    SceneObject& Copy(const SceneObject& original, SceneObject* parent, const std::function<void(SceneObject&)>& place);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // The frame's phases, for the application.
    void RunPhysicsStep() { Run(_physicsStepComponents, &Component::OnPhysicsStep); }
    void RunFrame() { Run(_frameComponents, &Component::OnFrame); }
    void RunLateFrame() { Run(_lateFrameComponents, &Component::OnLateFrame); }
    void RemoveDestroyed();
    /// Calls something on every created component of every active object.
    void Broadcast(const std::function<void(Component&)>& call);
    /// Destroys everything, now.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    using ComponentList = std::vector<Ref<Component>>;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    SceneObject& CopyInactive(const SceneObject& original, SceneObject* parent);
    void RefreshActivity(const std::vector<SceneObject*>& objects);
    void UpdateFlags(SceneObject& object, std::vector<Component*>& changed);
    void Wake(Component& component);
    void RefreshRunning(Component& component);
    void Retire(const std::vector<Component*>& components);
    void Remove(SceneObject& object);
    void RunStarts();
    void DropStoppedFromLists();
    void Run(ComponentList& components, void (Component::*hook)());

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Ref<SceneObject>> _kept;
    std::vector<Ref<SceneObject>> _destroyedObjects;
    ComponentList _destroyedComponents;
    ComponentList _unstarted;
    ComponentList _physicsStepComponents;
    ComponentList _frameComponents;
    ComponentList _lateFrameComponents;
    bool _haveListsChanged = false;
};

}  // namespace knockabout
