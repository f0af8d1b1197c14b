#pragma once

#include <string>

#include "engine/application.h"
#include "engine/content/asset_library.h"
#include "engine/core/log.h"

namespace knockabout {

/// A settings asset of which there is one, at the resource path that is its type's name. If it is missing, the game
/// goes on with the defaults.
template <class T>
class ScriptableSingleton : public Asset {
public:
    static const std::string& ScriptableName() { return TypeName<T>(); }

    static T& Instance() {
        Ref<T>& instance = App().Local<Holder>().Value;
        if (!instance) instance = App().Assets().Load<T>(ScriptableName());
        if (!instance) {
            Log::Error("Can't find resource of {}", ScriptableName());
            instance = &App().Assets().Create<T>(ScriptableName());
        }
        return *instance;
    }

private:
    struct Holder {
        Ref<T> Value;
    };
};

}  // namespace knockabout
