#pragma once

#include <string_view>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

/// Where an application keeps one scene singleton; the part of `SceneSingleton` that is the same for every type.
class SceneSingletonHolder {
public:
    /// The resources folder of the singletons' templates.
    static constexpr std::string_view ResourcesPath = "Templates/";

    using Finder = Component* (*)(const SceneObject&);

    bool IsReady() const { return _isReady; }
    Component& Get() const { return *_component; }
    Component& Create(const TypeInfo& type, Finder find);

private:
    Ref<Component> _component;
    bool _isSearching = false;
    bool _isReady = false;
};

/// A manager that is a component. The first `Instance` takes the active scene object named like `T`, else a copy of
/// the template Templates/T, else a bare new object; keeps it across scene loads; and initialises it. One with saved
/// state is an `IDataSaver` as well (`DataSaverBase` is one), and loads it in `Initialize`.
template <class T>
class SceneSingleton : public Component, public IInitable {
public:
    static T& Instance() {
        Holder& holder = App().Local<Holder>();
        return static_cast<T&>(holder.IsReady() ? holder.Get() : holder.Create(TypeOf<T>(), &FindOn));
    }

    /// Creates nothing. False until `Initialize` has returned.
    static bool HasInstance() { return App().Local<Holder>().IsReady(); }

    void Initialize() override {}
    /// `X::Instance().DummyCall()` says that X is to be created at this point.
    virtual void DummyCall() {}

private:
    struct Holder : SceneSingletonHolder {};

    static Component* FindOn(const SceneObject& object) { return object.GetComponent<T>(); }
};

}  // namespace knockabout
