/*
 * Owns the live objects in one list, links them by raw pointers, and decides when component hooks
 * run. Creating, copying and switching end in RefreshActivity, which sets the active flags and
 * then calls OnCreate and OnEnable. Destroy only queues; RemoveDestroyed later retires the
 * components and frees what was queued. The frame phases go through Run, which first gives waiting
 * components their OnStart and then calls one hook down its list. The queues and component lists
 * hold a Ref, since an entry may be freed while it is still listed.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/fields/type_info.h"

namespace knockabout {
namespace {

void RequireLive(const SceneObject* object) {
    if (object && object->IsTemplate()) {
        throw std::logic_error(fmt::format("{} belongs to a template, which can only be copied", object->Name()));
    }
}

}  // namespace

void Scene::Replace(const SceneObject& content) {
    for (SceneObject* root : _roots) {
        if (std::find(_kept.begin(), _kept.end(), root) == _kept.end()) Destroy(*root);
    }
    RemoveDestroyed();

    // They come alive together, so that each finds the others whatever their order in the file.
    SceneObject& holder = CopyInactive(content, nullptr);
    // Emptying the holder's child list keeps Remove from taking the arrivals along, and Attach
    // overwrites the parent pointers that still name the holder. The holder is never activated, so
    // its own components are never created.
    const std::vector<SceneObject*> arrivals = std::exchange(holder._children, {});
    for (SceneObject* object : arrivals) object->Attach(nullptr);
    Remove(holder);
    RefreshActivity(arrivals);
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    if (object.Parent()) object.SetParent(nullptr);
    // Entries of objects that are gone are dropped, and so is an earlier one for this object, so
    // it is listed once.
    std::erase_if(_kept, [&](const SceneObject* kept) { return !kept || kept == &object; });
    _kept.emplace_back(&object);
}

SceneObject* Scene::FindActive(std::string_view name) const {
    for (SceneObject* root : _roots) {
        for (SceneObject* object : root->Tree()) {
            if (object->IsActive() && object->Name() == name) return object;
        }
    }
    return nullptr;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    RequireLive(parent);
    SceneObject& object = Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
    RefreshActivity({&object});
    return object;
}

SceneObject& Scene::Copy(const SceneObject& original, SceneObject* parent,
                         const std::function<void(SceneObject&)>& place) {
    RequireLive(parent);
    SceneObject& copy = CopyInactive(original, parent);
    copy._name += "(Clone)";
    // Parent and fields are set, but no hook of the copy has run, so a pose given here is what
    // OnCreate sees.
    Invoke(place, copy);
    RefreshActivity({&copy});
    return copy;
}

void Scene::Destroy(SceneObject& object) {
    RequireLive(&object);
    if (!std::exchange(object._isDestroyed, true)) _destroyedObjects.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    RequireLive(component._owner);
    _destroyedComponents.emplace_back(&component);
}

void Scene::RemoveDestroyed() {
    // The hooks of what goes may destroy more.
    while (!_destroyedComponents.empty() || !_destroyedObjects.empty()) {
        // Swapping the queue out lets hooks append to the member while this loop runs, and the
        // outer loop picks those up. A component queued twice is null the second time, because the
        // first removed it.
        for (Component* component : std::exchange(_destroyedComponents, {})) {
            if (!component) continue;
            Retire({component});
            auto& siblings = component->_owner->_components;
            siblings.erase(std::ranges::find(siblings, component, &std::unique_ptr<Component>::get));
        }
        for (SceneObject* object : std::exchange(_destroyedObjects, {})) {
            if (object) Remove(*object);
        }
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : FindComponents<Component>()) {
        if (component->_wasCreated) Log::Guard([&] { call(*component); });
    }
}

void Scene::Clear() {
    // Every hook runs while everything is still there: a manager made anew by a late hook would never be done.
    Retire(FindComponents<Component>(Search::IncludeInactive));
    while (!_roots.empty()) Remove(*_roots.back());
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    object->_scene = this;
    object->_sceneIndex = _objects.size();
    object->Attach(parent);
    return *_objects.emplace_back(std::move(object));
}

SceneObject& Scene::CopyInactive(const SceneObject& original, SceneObject* parent) {
    // Listed beforehand, because the copy may go inside the original.
    const std::vector<SceneObject*> sources = const_cast<SceneObject&>(original).Tree(Search::IncludeInactive);
    std::vector<SceneObject*> copies;
    CopyMap map;
    for (const SceneObject* source : sources) {
        SceneObject* above = copies.empty() ? parent : copies.back();
        if (!copies.empty()) {
            // Climbs from the last source to this one's parent, and moves up the copies in step.
            // Take A with children B and D, and C under B, listed as A, B, C, D: for D the climb
            // goes from C over B to A, so D's copy goes under A's copy. A first child needs no
            // step.
            for (const SceneObject* last = sources[copies.size() - 1]; last != source->_parent; last = last->_parent) {
                above = above->_parent;
            }
        }
        SceneObject& copy = Adopt(std::make_unique<SceneObject>(source->_name), above);
        copy._layer = source->_layer;
        copy._isActiveSelf = source->_isActiveSelf;
        copy._localPosition = source->_localPosition;
        copy._localRotation = source->_localRotation;
        copy._localScale = source->_localScale;
        map.Add(*source, copy);
        for (const auto& component : source->_components) {
            Component& twin = copy.AddComponent(*component->GetTypeInfo());
            twin._isEnabled = component->_isEnabled;
            map.Add(*component, twin);
        }
        copies.push_back(&copy);
    }
    // Fields wait until the map holds every object and component, so that a reference to something
    // later in the tree also finds its copy.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        for (std::size_t k = 0; k < sources[i]->_components.size(); ++k) {
            CopyFields(*copies[i]->_components[k], *sources[i]->_components[k], map);
        }
    }
    return *copies.front();
}

// All flags are set before the first OnCreate, and the OnCreate calls come before OnEnable, so a
// component being enabled finds the others of its group already created.
void Scene::RefreshActivity(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> changed;
    for (SceneObject* object : objects) UpdateFlags(*object, changed);
    for (Component* component : changed) Wake(*component);
    for (Component* component : changed) RefreshRunning(*component);
}

void Scene::UpdateFlags(SceneObject& object, std::vector<Component*>& changed) {
    const bool isActive = object._isActiveSelf && (!object._parent || object._parent->_isActive);
    if (object._isActive == isActive) return;
    object._isActive = isActive;
    for (const auto& component : object._components) {
        if (!isActive) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : object._children) UpdateFlags(*child, changed);
}

void Scene::Wake(Component& component) {
    // The exchange comes last, so a component on an inactive object stays uncreated and can wake
    // later. Its enabled switch is not asked: a disabled component on an active object still gets
    // OnCreate.
    if (!component._owner->_isActive || component._isRemoved || std::exchange(component._wasCreated, true)) return;
    Log::Guard([&] { component.OnCreate(); });
}

void Scene::RefreshRunning(Component& component) {
    const bool shouldRun = component._wasCreated && !component._isRemoved && component.IsActiveAndEnabled();
    if (component._isRunning == shouldRun) return;
    component._isRunning = shouldRun;
    if (!shouldRun) {
        // The component keeps its place until DropStoppedFromLists runs. If it is enabled again
        // before that, it is still listed and is not added twice.
        _haveListsChanged |= component._isListed;
        return Log::Guard([&] { component.OnDisable(); });
    }

    if (!component._wasStarted) _unstarted.emplace_back(&component);
    if (!component._isListed) {
        const FrameHooks hooks = component.GetTypeInfo()->Hooks;
        if (hooks.PhysicsStep) _physicsStepComponents.emplace_back(&component);
        if (hooks.Frame) _frameComponents.emplace_back(&component);
        if (hooks.LateFrame) _lateFrameComponents.emplace_back(&component);
        component._isListed = hooks.PhysicsStep || hooks.Frame || hooks.LateFrame;
    }
    Log::Guard([&] { component.OnEnable(); });
}

void Scene::Retire(const std::vector<Component*>& components) {
    std::vector<Component*> leaving;
    for (Component* component : components) {
        // Marking all of them before any hook runs means that a hook which leads back here cannot
        // retire one a second time.
        if (!std::exchange(component->_isRemoved, true)) leaving.push_back(component);
    }
    for (Component* component : leaving) {
        component->StopAllRoutines();
        RefreshRunning(*component);
    }
    for (Component* component : leaving) {
        if (component->_wasCreated) Log::Guard([&] { component->OnDestroy(); });
    }
}

void Scene::Remove(SceneObject& object) {
    // A second pass catches what the hooks of the first have put into the tree.
    for (int pass = 0; pass < 2; ++pass) Retire(object.GetComponentsInChildren<Component>(Search::IncludeInactive));

    object.Detach();
    const std::vector<SceneObject*> tree = object.Tree(Search::IncludeInactive);
    // Components go before any object is freed, so their destructors still find the whole tree in
    // memory.
    for (SceneObject* member : tree) member->_components.clear();
    for (const SceneObject* member : tree) {
        // The last object fills the freed slot: with five objects, removing index 1 brings the one
        // at 4 there, and its index becomes 1. The index is read anew for each member, as an
        // earlier swap may have changed it.
        const std::size_t index = member->_sceneIndex;
        _objects.back()->_sceneIndex = index;
        std::swap(_objects[index], _objects.back());
        _objects.pop_back();
    }
}

void Scene::RunStarts() {
    // By index: a start may add more.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        // A component stopped before its start fails the second test, so _wasStarted stays false
        // and its next enabling lists it again. One listed twice starts once.
        if (!component || !component->_isRunning || std::exchange(component->_wasStarted, true)) continue;
        Log::Guard([&] { component->OnStart(); });
    }
    _unstarted.clear();
}

void Scene::DropStoppedFromLists() {
    if (!std::exchange(_haveListsChanged, false)) return;
    for (ComponentList* list : {&_physicsStepComponents, &_frameComponents, &_lateFrameComponents}) {
        std::erase_if(*list, [](Component* component) {
            // A component that was stopped and enabled again in the meantime is running, so it
            // keeps its place in the order.
            if (component) component->_isListed = component->_isRunning;
            return !component || !component->_isRunning;
        });
    }
}

void Scene::Run(ComponentList& components, void (Component::*hook)()) {
    RunStarts();
    DropStoppedFromLists();
    // The count is fixed beforehand: a component enabled by one of these hooks waits for the next
    // pass, where RunStarts comes first.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component && component->_isRunning) Log::Guard([&] { (component->*hook)(); });
    }
}

}  // namespace knockabout
