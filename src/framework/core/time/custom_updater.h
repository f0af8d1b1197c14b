#pragma once

#include <vector>

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

/// Something that wants a call every frame without being a component. The class must also be an `Object`.
class ICustomUpdate {
public:
    virtual ~ICustomUpdate() = default;
    virtual void CustomUpdate(float deltaTime) = 0;
};

/// Ticks the registered objects every frame, in game time or in real time. Changes to the lists take effect at the end
/// of the frame, in the order they were asked for. An object registered twice is ticked twice.
class CustomUpdater final : public SceneSingleton<CustomUpdater> {
public:
    void Register(ICustomUpdate* object) { AddLater(_customUpdateObjects, object); }
    void Unregister(ICustomUpdate* object) { RemoveLater(_customUpdateObjects, object); }
    void RegisterUnscaled(ICustomUpdate* object) { AddLater(_customUnscaledUpdateObjects, object); }
    void UnregisterUnscaled(ICustomUpdate* object) { RemoveLater(_customUnscaledUpdateObjects, object); }

    void OnCreate() override;
    void OnFrame() override;

private:
    using Objects = std::vector<Ref<ICustomUpdate>>;

    void AddLater(Objects& objects, Ref<ICustomUpdate> object);
    void RemoveLater(Objects& objects, Ref<ICustomUpdate> object);
    Routine PumpRealTime();
    static void Tick(Objects& objects, float deltaTime);

    Objects _customUpdateObjects;
    Objects _customUnscaledUpdateObjects;
};

}  // namespace knockabout
