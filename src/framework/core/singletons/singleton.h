#pragma once

#include <concepts>
#include <memory>

#include "engine/application.h"
#include "engine/core/object.h"
#include "framework/core/singletons/data_savers.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

/// A manager that needs no place in the scene. It is made and initialised when it is first asked for, and lives as
/// long as the application. One with saved state is an `IDataSaver` as well, and loads it in `Initialize`.
template <class T>
class Singleton : public Object, public IInitable {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;

    static T& Instance() {
        Holder& holder = App().Local<Holder>();
        if (!holder.Value) {
            holder.Value = std::make_unique<T>();
            holder.Value->Initialize();
            if constexpr (std::derived_from<T, IDataSaver>) DataSavers::Add(*holder.Value);
        }
        return *holder.Value;
    }

    void Initialize() override {}
    /// `X::Instance().DummyCall()` says that X is to be created at this point.
    void DummyCall() {}

private:
    struct Holder {
        std::unique_ptr<T> Value;
    };
};

}  // namespace knockabout
