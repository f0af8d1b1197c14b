/*
 * Finds or makes the component behind a scene singleton, then keeps it across loads, initialises
 * it and registers it if it saves data. The component is stored before Initialize runs and marked
 * ready only after, so a nested request gets the same object while HasInstance still says no.
 */
#include "framework/core/singletons/scene_singleton.h"

#include <stdexcept>

#include "engine/content/asset_library.h"
#include "engine/scene/scene.h"
#include "framework/core/singletons/data_savers.h"

namespace knockabout {
namespace {

Component& FindOrMake(const TypeInfo& type, SceneSingletonHolder::Finder find) {
    if (const SceneObject* placed = App().GetScene().FindActive(type.Name)) {
        if (Component* component = find(*placed)) return *component;
        throw std::runtime_error("The scene object " + type.Name + " carries no component of that name");
    }
    const auto* original =
        App().Assets().Load<SceneObject>(std::string(SceneSingletonHolder::ResourcesPath) + type.Name);
    // A template without the component is passed over for a bare object, whereas a placed object
    // without it throws.
    if (original && find(*original)) return *find(Instantiate(*original));
    return CreateObject(type.Name).AddComponent(type);
}

}  // namespace

Component& SceneSingletonHolder::Create(const TypeInfo& type, Finder find) {
    // Asked for again by something that its own Initialize has called.
    if (_component) return *_component;
    // Reached when making the object asks for the singleton again, which would otherwise make a
    // second one.
    if (_isSearching) throw std::logic_error(type.Name + " was asked for while its object was being made");

    _isSearching = true;
    try {
        _component = &FindOrMake(type, find);
    } catch (...) {
        // Lets a later request try again.
        _isSearching = false;
        throw;
    }
    App().GetScene().KeepAcrossLoads(_component->Owner());
    _component.As<IInitable>()->Initialize();
    _isReady = true;
    if (auto* saver = _component.As<IDataSaver>()) DataSavers::Add(*saver);
    return *_component;
}

}  // namespace knockabout
