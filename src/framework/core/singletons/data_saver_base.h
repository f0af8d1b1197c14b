#pragma once

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// A scene singleton that loads its state when it is created and saves it when the application is paused.
template <class T>
class DataSaverBase : public SceneSingleton<T>, public IDataSaver {
public:
    void Initialize() override {
        SceneSingleton<T>::Initialize();
        LoadData();
    }

    void OnPause(bool isPaused) override {
        // One that stands in the scene but was never asked for has loaded nothing, and would save over the real data.
        if (isPaused && this->HasInstance()) SaveData();
    }
};

}  // namespace knockabout
